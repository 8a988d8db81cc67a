/*
 * Implements the framed panel: the constructor hooks the widget's paint message, paintEvent fills
 * the back colour, and on each paint message the hook's After step lets the tiler paint the
 * background picture and draws the edge rings over it. Setters announce changes through
 * propertyChanged.
 */
#include "ui/container.h"

#include "platform/device_context.h"

namespace quenlark::ui {

cContainer::cContainer(QWidget* parent, BackgroundTiler* tiler) : QWidget(parent), tiler_(tiler)
{
    hook_.AddMsg(platform::WM_PAINT, false);
    hook_.Subclass(this, *this);
}

// Undoes the Subclass call made in the constructor.
cContainer::~cContainer() { hook_.UnSubclass(); }

void cContainer::SetBackcolor(OleColor value)
{
    if (value == backcolor_)
        return;
    backcolor_ = value;
    update();
    emit propertyChanged(QStringLiteral("Backcolor"));
}

// Shared by the three edge setters; unlike SetBackcolor, which only schedules a repaint, it
// redraws the rings at once.
void cContainer::SetEdgeProperty(std::int32_t& field, std::int32_t value, const QString& key)
{
    if (value == field)
        return;
    field = value;
    Redraw();
    emit propertyChanged(key);
}

void cContainer::SetDepth(std::int32_t value) { SetEdgeProperty(depth_, value, QStringLiteral("Depth")); }

void cContainer::SetEdge(std::int32_t value) { SetEdgeProperty(edge_, value, QStringLiteral("Edge")); }

void cContainer::SetEdgeFlags(std::int32_t value) { SetEdgeProperty(edgeFlags_, value, QStringLiteral("EdgeFlags")); }

void cContainer::Redraw()
{
    // Edge 0 draws nothing, whatever Depth is; a Depth of 0 or less leaves the loop empty.
    if (edge_ == 0)
        return;
    const std::unique_ptr<platform::DeviceContext> dc = platform::GetDC(this);
    platform::Rect ring{0, 0, width(), height()};
    for (std::int32_t i = 0; i < depth_; ++i) {
        // Each ring is drawn from a copy, so ring itself moves in exactly one pixel a step: depth
        // 3 on a 100 by 50 panel draws at (0,0,100,50), (1,1,99,49) and (2,2,98,48).
        platform::Rect drawn = ring;
        dc->DrawEdge(drawn, static_cast<std::uint32_t>(edge_), static_cast<std::uint32_t>(edgeFlags_));
        ring = ring.Inflated(-1, -1);
    }
}

void cContainer::ReadProperties(const PropertyBag& bag)
{
    // Fields are assigned directly, so loading emits no propertyChanged signals.
    backcolor_ = static_cast<OleColor>(bag.ReadInteger("Backcolor", kDefaultBackcolor));
    update();
    depth_ = static_cast<std::int32_t>(bag.ReadInteger("Depth", kDefaultDepth));
    edge_ = static_cast<std::int32_t>(bag.ReadInteger("Edge", kDefaultEdge));
    edgeFlags_ = static_cast<std::int32_t>(bag.ReadInteger("EdgeFlags", kDefaultEdgeFlags));
    Redraw();
}

void cContainer::WriteProperties(PropertyBag& bag) const
{
    bag.WriteInteger("Backcolor", backcolor_, kDefaultBackcolor);
    bag.WriteInteger("Depth", depth_, kDefaultDepth);
    bag.WriteInteger("Edge", edge_, kDefaultEdge);
    bag.WriteInteger("EdgeFlags", edgeFlags_, kDefaultEdgeFlags);
}

void cContainer::paintEvent(QPaintEvent* /*event*/)
{
    const std::unique_ptr<platform::DeviceContext> dc = platform::GetDC(this);
    dc->FillRect(platform::Rect{0, 0, width(), height()}, ResolveColor(backcolor_));
}

void cContainer::After(platform::LResult& /*lReturn*/, platform::WindowHandle hWnd, platform::MessageId uMsg,
                       platform::WParam /*wParam*/, platform::LParam /*lParam*/)
{
    if (uMsg != platform::WM_PAINT || painting_)
        return;
    // The panel's own drawing may cause another paint; it must not tile again.
    painting_ = true;
    struct Clear {
        bool& flag;
        // Clears painting_ on every way out of After, an exception from the tiler included.
        ~Clear() { flag = false; }
    } clear{painting_};
    // The tiler goes first so the rings land over the background picture; with a null tiler only
    // the rings are drawn.
    if (tiler_ != nullptr)
        tiler_->TileBackground(hWnd);
    Redraw();
}

void cContainer::Before(std::int32_t& /*lHandled*/, platform::LResult& /*lReturn*/, platform::WindowHandle /*hWnd*/,
                        platform::MessageId /*uMsg*/, platform::WParam /*wParam*/, platform::LParam /*lParam*/)
{
}

} // namespace quenlark::ui
