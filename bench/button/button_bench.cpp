// A toolbar button's forced redraw, 53 x 54 with its 48 x 48 picture, must stay
// within 0.2 ms; pointer moves over a button after the first must not redraw
// it at all (the "redraws" counter stays 0).

#include "ui/button/button.h"
#include "ui/button/button_type.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace quenlark;

// A picture of the real size with dark and light pixels, as the toolbar's are.
platform::Bitmap ToolbarPicture()
{
    platform::Bitmap picture(48, 48, platform::Bitmap::Format_RGB32);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x)
            picture.setPixel(x, y, ((x / 6 + y / 6) % 2) != 0 ? 0xFF5A3C1Eu : 0xFFF0E6C8u);
    }
    return picture;
}

// A toolbar button as the main window makes it, shown.
struct Toolbar {
    Toolbar() : button(new ui::cButton(&window))
    {
        window.resize(200, 100);
        button->setGeometry(10, 10, 53, 54);
        button->SetButtonType(ui::button::kToolbarType);
        button->SetColorScheme(2);
        button->SetBackcolor(0xFFFFFF);
        button->SetBackOver(0xFFFFFF);
        button->SetUseMaskColor(false);
        button->SetCaption(QString());
        button->SetPictureNormal(ToolbarPicture());
        window.show();
    }

    void Move(QPoint to, Qt::MouseButtons held = Qt::NoButton)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(button->mapToGlobal(to)), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(button, &move);
    }

    QWidget window;
    ui::cButton* button;
};

// The redraw that a property change forces, at rest (the blended picture)
// and hovered (the picture's shadow block and the lifted picture).
void ToolbarForcedRedraw(benchmark::State& state)
{
    Toolbar toolbar;
    if (state.range(0) != 0)
        toolbar.Move(QPoint(26, 27));
    const int before = toolbar.button->RedrawCount();
    for (auto _ : state)
        toolbar.button->SetShowFocusRect(true);
    state.counters["redraws per iteration"] = static_cast<double>(toolbar.button->RedrawCount() - before)
        / static_cast<double>(state.iterations());
}
BENCHMARK(ToolbarForcedRedraw)->Arg(0)->Arg(1)->ArgName("hovered")->Unit(benchmark::kMicrosecond);

// Refresh does more: palette, layout and then the forced redraw.
void ToolbarRefresh(benchmark::State& state)
{
    Toolbar toolbar;
    for (auto _ : state)
        toolbar.button->Refresh();
}
BENCHMARK(ToolbarRefresh)->Unit(benchmark::kMicrosecond);

// Moves over a hovered button, with no button held and with the left button
// held down on it: neither redraws.
void PointerMovesOverButton(benchmark::State& state)
{
    Toolbar toolbar;
    const bool pressed = state.range(0) != 0;
    toolbar.Move(QPoint(26, 27));
    if (pressed) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(26, 27),
                          QPointF(toolbar.button->mapToGlobal(QPoint(26, 27))), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(toolbar.button, &press);
    }
    const int before = toolbar.button->RedrawCount();
    int x = 5;
    for (auto _ : state) {
        toolbar.Move(QPoint(x, 27), pressed ? Qt::LeftButton : Qt::NoButton);
        x = x < 48 ? x + 1 : 5;
    }
    state.counters["redraws"] = toolbar.button->RedrawCount() - before;
}
BENCHMARK(PointerMovesOverButton)->Arg(0)->Arg(1)->ArgName("pressed")->Unit(benchmark::kMicrosecond);

} // namespace
