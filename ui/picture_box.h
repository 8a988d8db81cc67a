#pragma once

#include "platform/device_context.h"

#include <QWidget>

#include <memory>

namespace quenlark::ui {

// A picture area that keeps its drawn image: drawing goes into a persistent
// image of its inner area, and painting the window shows that image. The
// inner area starts at (Border(), Border()) of the widget; its coordinates are
// pixels from its own top-left corner. The image carries the screen's device
// pixel ratio so that it stays sharp on high-DPI screens.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // The standard sunken 3D border, two pixels wide.
    void SetSunkenBorder(bool sunken);
    int Border() const { return sunken_ ? 2 : 0; }

    // Inner width and height in pixels.
    int ScaleWidth() const;
    int ScaleHeight() const;

    // The device context of the kept image, of the box's inner size. Qt tells
    // a hidden widget of a new geometry only when it is shown, and the figure
    // is drawn before that, so the image follows the geometry when it is
    // asked for and not only on a resize event.
    platform::DeviceContext& hDC();

    // Shows the kept image on the screen.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitImage();
    void FollowGeometry();

    bool sunken_ = false;
    std::unique_ptr<platform::DeviceContext> image_;
};

} // namespace quenlark::ui
