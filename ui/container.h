#pragma once

#include "ui/background_tiler.h"
#include "ui/colors.h"
#include "ui/i_super_class.h"
#include "ui/property_bag.h"
#include "ui/super_class.h"

#include <QString>
#include <QWidget>

#include <cstdint>

namespace quenlark::ui {

// A framed panel that holds other controls: the shared background picture
// over its whole surface and a 3D edge around it, repeated inward Depth times.
class cContainer : public QWidget, private iSuperClass {
    Q_OBJECT

public:
    static constexpr OleColor kDefaultBackcolor = SystemColor(15);
    static constexpr std::int32_t kDefaultDepth = 1;
    static constexpr std::int32_t kDefaultEdge = 9;       // EDGE_BUMP
    static constexpr std::int32_t kDefaultEdgeFlags = 15; // BF_RECT

    // The panel hooks its own painting at once; `tiler` (not owned, may be
    // null) paints the background picture.
    explicit cContainer(QWidget* parent = nullptr, BackgroundTiler* tiler = nullptr);
    ~cContainer() override;

    void SetBackgroundTiler(BackgroundTiler* tiler) { tiler_ = tiler; }

    OleColor Backcolor() const { return backcolor_; }
    std::int32_t Depth() const { return depth_; }
    std::int32_t Edge() const { return edge_; }
    std::int32_t EdgeFlags() const { return edgeFlags_; }

    // Each setter changes nothing for the value the panel already has.
    void SetBackcolor(OleColor value);
    void SetDepth(std::int32_t value);
    void SetEdge(std::int32_t value);
    void SetEdgeFlags(std::int32_t value);

    // Draws the edges: Depth rings of Edge and EdgeFlags, each one pixel
    // further in. Edge 0 draws none.
    void Redraw();

    // Takes the saved properties (absent keys give the defaults).
    void ReadProperties(const PropertyBag& bag);
    // Stores the properties that differ from their defaults.
    void WriteProperties(PropertyBag& bag) const;

signals:
    // A property was changed through its setter; `key` is its saved-data key.
    void propertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void After(platform::LResult& lReturn, platform::WindowHandle hWnd, platform::MessageId uMsg,
               platform::WParam wParam, platform::LParam lParam) override;
    void Before(std::int32_t& lHandled, platform::LResult& lReturn, platform::WindowHandle hWnd,
                platform::MessageId uMsg, platform::WParam wParam, platform::LParam lParam) override;

    void SetEdgeProperty(std::int32_t& field, std::int32_t value, const QString& key);

    OleColor backcolor_ = kDefaultBackcolor;
    std::int32_t depth_ = kDefaultDepth;
    std::int32_t edge_ = kDefaultEdge;
    std::int32_t edgeFlags_ = kDefaultEdgeFlags;
    BackgroundTiler* tiler_;
    cSuperClass hook_;
    bool painting_ = false;
};

} // namespace quenlark::ui
