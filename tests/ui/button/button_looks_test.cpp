// What the button draws, pixel by pixel, for the looks the windows use, and
// the window shapes of the cut types.

#include "tests/ui/button/button_stage.h"

#include <QTest>

using quenlark::platform::ColorRef;
using quenlark::platform::Rgb;
using quenlark::testing::ButtonStage;
using quenlark::testing::Classic;

namespace {

enum class State { Up, Hovered, Down, Disabled, Focused };

// Drives the stage's button into a state with simulated input. Up does nothing and relies on the
// stage constructor having left focus on the other button and the pointer outside. Down is never
// released here; the stage destructor releases any held mouse button.
void Enter(ButtonStage& stage, State state)
{
    quenlark::ui::cButton& b = stage.Button();
    switch (state) {
    case State::Up: break;
    case State::Hovered: QTest::mouseMove(&b, stage.Centre()); break;
    case State::Down:
        // The pointer moves in before the press so the button is hovered as well as pressed, as
        // with a real click.
        QTest::mouseMove(&b, stage.Centre());
        QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, stage.Centre());
        break;
    case State::Disabled: b.SetEnabled(false); break;
    // The tab reason makes this a keyboard focus; focusRectangle shows that a mouse focus is not
    // always marked.
    case State::Focused: b.setFocus(Qt::TabFocusReason); break;
    }
}

// A 48 x 48 picture: the left half black, the right half light grey.
QImage HalfDarkPicture()
{
    QImage picture(48, 48, QImage::Format_RGB32);
    picture.fill(QColor(200, 200, 200));
    // Only columns 0 to 23 turn black; 24 to 47 keep the grey fill, which the toolbar rows sample
    // on either side.
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 24; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    }
    return picture;
}

} // namespace

// Lets addColumn<State> and QFETCH carry the local enum through the test data.
Q_DECLARE_METATYPE(State)

class ButtonLooksTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every slot, so the Classic constants compared below are the colours the
    // button is given to draw with.
    void initTestCase() { quenlark::testing::UseClassicColours(); }

    void thinBevel_data();
    void thinBevel();
    void hoverBevel_data();
    void hoverBevel();
    void focusRectangle();
    void gradient_data();
    void gradient();
    void gradientRowsRoundHalvesToEven();
    void toolbar_data();
    void toolbar();
    void maskColour();
    void windowShape_data();
    void windowShape();
};

namespace {

// The corners and the middle of each edge of a 75 x 25 button, as raised
// (true) or sunken (false) bevels and the face colour draw them.
struct Edges {
    // One colour per sample point; CheckEdges pairs each field with its pixel.
    ColorRef topLeft, top, left, topRight, right, bottomLeft, bottom, bottomRight;
};
// Top and left are highlight and everything touching the right or bottom is shadow, so the two
// mixed corners (top right, bottom left) take the shadow.
Edges Raised()
{
    return {Classic::kHighlight, Classic::kHighlight, Classic::kHighlight, Classic::kShadow,
            Classic::kShadow,    Classic::kShadow,    Classic::kShadow,    Classic::kShadow};
}
// The mirror of Raised: shadow on top and left only, highlight on the right and bottom, including
// both mixed corners.
Edges Sunken()
{
    return {Classic::kShadow,    Classic::kShadow,    Classic::kShadow,    Classic::kHighlight,
            Classic::kHighlight, Classic::kHighlight, Classic::kHighlight, Classic::kHighlight};
}
Edges Flat()
{
    return {Classic::kFace, Classic::kFace, Classic::kFace, Classic::kFace,
            Classic::kFace, Classic::kFace, Classic::kFace, Classic::kFace};
}

// The coordinates assume a 75 x 25 button: 74 and 24 are the last column and row, and 37 and 12
// the middles of the edges.
void CheckEdges(const ButtonStage& stage, const Edges& e)
{
    QCOMPARE(stage.Pixel(0, 0), e.topLeft);
    QCOMPARE(stage.Pixel(37, 0), e.top);
    QCOMPARE(stage.Pixel(0, 12), e.left);
    QCOMPARE(stage.Pixel(74, 0), e.topRight);
    QCOMPARE(stage.Pixel(74, 12), e.right);
    QCOMPARE(stage.Pixel(0, 24), e.bottomLeft);
    QCOMPARE(stage.Pixel(37, 24), e.bottom);
    QCOMPARE(stage.Pixel(74, 24), e.bottomRight);
    // Inside the ring, clear of the caption: the face.
    QCOMPARE(stage.Pixel(2, 2), Classic::kFace);
}

} // namespace

// Type 7 stays raised in every state but Down; hover and disabling leave the bevel alone.
void ButtonLooksTest::thinBevel_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("sunken");
    QTest::newRow("up") << State::Up << false;
    QTest::newRow("hovered") << State::Hovered << false;
    QTest::newRow("down") << State::Down << true;
    QTest::newRow("disabled") << State::Disabled << false;
}

void ButtonLooksTest::thinBevel()
{
    QFETCH(State, state);
    QFETCH(bool, sunken);
    ButtonStage stage(7);
    Enter(stage, state);
    CheckEdges(stage, sunken ? Sunken() : Raised());
}

// Type 8 is flat until hovered, raised while hovered, sunken while pressed, and flat again when
// disabled.
void ButtonLooksTest::hoverBevel_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<int>("look"); // 0 flat, 1 raised, 2 sunken
    QTest::newRow("up") << State::Up << 0;
    QTest::newRow("hovered") << State::Hovered << 1;
    QTest::newRow("down") << State::Down << 2;
    QTest::newRow("disabled") << State::Disabled << 0;
}

void ButtonLooksTest::hoverBevel()
{
    QFETCH(State, state);
    QFETCH(int, look);
    ButtonStage stage(8);
    Enter(stage, state);
    CheckEdges(stage, look == 0 ? Flat() : look == 1 ? Raised() : Sunken());
}

// (3, 3) is first checked unfocused, so the later text colour there comes from the focus and not
// from the caption.
void ButtonLooksTest::focusRectangle()
{
    ButtonStage stage(7);
    QCOMPARE(stage.Pixel(3, 3), Classic::kFace);
    Enter(stage, State::Focused);
    QVERIFY(stage.Button().hasFocus());
    // Dotted three pixels in, on the pixels whose coordinates add up even.
    QCOMPARE(stage.Pixel(3, 3), Classic::kText);
    QCOMPARE(stage.Pixel(4, 3), Classic::kFace);
    QCOMPARE(stage.Pixel(5, 3), Classic::kText);
    // 71 + 21 = 92 is even, and (71, 21) is the opposite corner of the ring three pixels in from
    // the 75 x 25 edges.
    QCOMPARE(stage.Pixel(71, 21), Classic::kText);
    QCOMPARE(stage.Pixel(2, 2), Classic::kFace);

    // Without ShowFocusRect only a focus that came from the keyboard is
    // marked (the button access tests); one from the mouse is not.
    stage.Button().SetShowFocusRect(false);
    // Focus goes to the other button first so the tested one gains it anew, this time with the
    // mouse reason.
    stage.Other().setFocus(Qt::MouseFocusReason);
    stage.Button().setFocus(Qt::MouseFocusReason);
    QCOMPARE(stage.Pixel(3, 3), Classic::kFace);
}

// The classic face (212, 208, 200) gives the raised colour (255, 255, 250).
void ButtonLooksTest::gradient_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<ColorRef>("colour");
    // The border and corner colours are shared: the hovered border matches the up border, and the
    // pressed corner at (1, 1) matches the up corner at (73, 23). Disabled rows use colours of
    // their own.
    const ColorRef border = Rgb(0, 60, 115);
    const ColorRef corner = Rgb(16, 77, 123);
    QTest::newRow("up border") << State::Up << QPoint(30, 0) << border;
    QTest::newRow("up corner") << State::Up << QPoint(73, 23) << corner;
    // Row 10 of this 25-high button reads the same as row 20 of the 50-high one in
    // gradientRowsRoundHalvesToEven, so the step follows the row's share of the height, not the
    // row alone.
    QTest::newRow("up row 10") << State::Up << QPoint(4, 10) << Rgb(245, 245, 237);
    QTest::newRow("up left edge") << State::Up << QPoint(1, 10) << Rgb(250, 250, 244);
    QTest::newRow("up inner left edge") << State::Up << QPoint(2, 10) << Rgb(245, 245, 237);
    QTest::newRow("up bottom edge") << State::Up << QPoint(30, 23) << Rgb(207, 207, 188);
    QTest::newRow("up top edge") << State::Up << QPoint(30, 1) << Rgb(255, 255, 255);
    QTest::newRow("hot frame") << State::Hovered << QPoint(1, 10) << Rgb(255, 178, 49);
    QTest::newRow("hot bottom") << State::Hovered << QPoint(30, 23) << Rgb(231, 150, 0);
    QTest::newRow("hot top") << State::Hovered << QPoint(30, 1) << Rgb(255, 243, 206);
    QTest::newRow("hot second row") << State::Hovered << QPoint(30, 2) << Rgb(255, 219, 140);
    QTest::newRow("hot inner sides") << State::Hovered << QPoint(72, 10) << Rgb(255, 203, 107);
    QTest::newRow("hot border") << State::Hovered << QPoint(30, 0) << border;
    QTest::newRow("focus frame") << State::Focused << QPoint(1, 10) << Rgb(140, 174, 231);
    QTest::newRow("focus inner side") << State::Focused << QPoint(2, 10) << Rgb(181, 209, 240);
    QTest::newRow("down row 10") << State::Down << QPoint(4, 10) << Rgb(208, 208, 193);
    QTest::newRow("down left edge") << State::Down << QPoint(1, 10) << Rgb(191, 191, 175);
    QTest::newRow("down corner") << State::Down << QPoint(1, 1) << corner;
    QTest::newRow("disabled face") << State::Disabled << QPoint(4, 10) << Rgb(231, 231, 219);
    QTest::newRow("disabled border") << State::Disabled << QPoint(0, 10) << Rgb(171, 171, 141);
    QTest::newRow("disabled corner") << State::Disabled << QPoint(1, 1) << Rgb(183, 183, 157);
}

void ButtonLooksTest::gradient()
{
    QFETCH(State, state);
    QFETCH(QPoint, at);
    QFETCH(ColorRef, colour);
    // Type 3 at the stage's default size; each data row samples one point after entering its
    // state.
    ButtonStage stage(3);
    Enter(stage, state);
    QCOMPARE(stage.Pixel(at.x(), at.y()), colour);
}

void ButtonLooksTest::gradientRowsRoundHalvesToEven()
{
    // 50 high: each row darkens by half a step, so rows 5 and 7 land on halves.
    ButtonStage stage(3, QSize(75, 50));
    QCOMPARE(stage.Pixel(4, 5), Rgb(253, 253, 248));  // -2.5 -> -2
    QCOMPARE(stage.Pixel(4, 7), Rgb(251, 251, 245));  // -3.5 -> -4
    QCOMPARE(stage.Pixel(4, 20), Rgb(245, 245, 237)); // -10
    // The same stage is pressed after the rest checks, so the repaint has to turn the gradient
    // round.
    Enter(stage, State::Down);
    // Pressed, the gradient runs from the bottom: row 45 is step 5 of 50.
    QCOMPARE(stage.Pixel(4, 45), Rgb(221, 221, 207));
}

// The picture starts at (2, 3), so (7, 8) is picture column 5 (black) and (40, 8) is column 38
// (grey). Both rest values lie a third of the way from the picture colour to white: 0 gives 85,
// 200 gives 218. Disabled turns black into 204 and grey into white.
void ButtonLooksTest::toolbar_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<ColorRef>("colour");
    // The picture sits at (2, 3); its left half is black, its right half grey.
    QTest::newRow("rest face") << State::Up << QPoint(0, 0) << Rgb(255, 255, 255);
    QTest::newRow("rest dark blended") << State::Up << QPoint(7, 8) << Rgb(85, 85, 85);
    QTest::newRow("rest light blended") << State::Up << QPoint(40, 8) << Rgb(218, 218, 218);
    QTest::newRow("hover frame") << State::Hovered << QPoint(0, 0) << Rgb(127, 127, 127);
    QTest::newRow("hover frame corner") << State::Hovered << QPoint(52, 53) << Rgb(127, 127, 127);
    QTest::newRow("hover face") << State::Hovered << QPoint(1, 1) << Rgb(255, 255, 255);
    QTest::newRow("hover lifted picture") << State::Hovered << QPoint(6, 7) << Rgb(0, 0, 0);
    QTest::newRow("hover lifted light") << State::Hovered << QPoint(40, 7) << Rgb(200, 200, 200);
    QTest::newRow("hover block") << State::Hovered << QPoint(49, 50) << Rgb(191, 191, 191);
    QTest::newRow("pressed face") << State::Down << QPoint(1, 1) << Rgb(223, 223, 223);
    QTest::newRow("pressed frame") << State::Down << QPoint(0, 0) << Rgb(127, 127, 127);
    QTest::newRow("pressed picture in place") << State::Down << QPoint(2, 3) << Rgb(0, 0, 0);
    QTest::newRow("pressed no block") << State::Down << QPoint(50, 51) << Rgb(223, 223, 223);
    QTest::newRow("disabled face") << State::Disabled << QPoint(1, 1) << Rgb(255, 255, 255);
    QTest::newRow("disabled dark pixels") << State::Disabled << QPoint(7, 8) << Rgb(204, 204, 204);
    QTest::newRow("disabled light pixels") << State::Disabled << QPoint(40, 8) << Rgb(255, 255, 255);
}

// Set up as the main window's toolbar: scheme 2, white, unmasked pictures.
void ButtonLooksTest::toolbar()
{
    QFETCH(State, state);
    QFETCH(QPoint, at);
    QFETCH(ColorRef, colour);
    // Type 9 at 53 x 54, so (52, 53) is the far corner where the hover frame is sampled.
    ButtonStage stage(9, QSize(53, 54));
    quenlark::ui::cButton& b = stage.Button();
    b.DisableRefresh();
    b.SetColorScheme(2);
    b.SetBackcolor(0xFFFFFF);
    b.SetBackOver(0xFFFFFF);
    b.SetUseMaskColor(false);
    // Clears the stage's "&Save" caption so the sampled points show only picture, face and frame.
    b.SetCaption(QString());
    b.SetPictureNormal(HalfDarkPicture());
    b.Refresh();
    // The state is entered only after Refresh, once all the setters above have run.
    Enter(stage, state);
    QCOMPARE(stage.Pixel(at.x(), at.y()), colour);
}

// A grey picture with one red pixel at its top-left. By default the grey is dropped and the face
// shows through; the red pixel is kept.
void ButtonLooksTest::maskColour()
{
    ButtonStage stage(7, QSize(75, 40));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(192, 192, 192));
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    stage.Button().SetPictureNormal(picture);
    // The picture's place is read from the button's own layout, so the test does not depend on
    // where the caption pushes it.
    const QPoint at(stage.Button().Behaviour().Layout().picture.x, stage.Button().Behaviour().Layout().picture.y);
    QCOMPARE(stage.Pixel(at.x(), at.y()), Rgb(255, 0, 0));
    QCOMPARE(stage.Pixel(at.x() + 5, at.y() + 5), Classic::kFace);
    stage.Button().SetUseMaskColor(false);
    QCOMPARE(stage.Pixel(at.x() + 5, at.y() + 5), Rgb(192, 192, 192));

    // Masking goes back on before greyscale, so only the red pixel changes: 255 red alone gives
    // 76, matching 0.299 x 255 rounded down.
    stage.Button().SetUseMaskColor(true);
    stage.Button().SetUseGreyscale(true);
    QCOMPARE(stage.Pixel(at.x(), at.y()), Rgb(76, 76, 76));
}

// Type 3 cuts three pixels at each corner (the corner, one along, one down) and keeps (2, 0) and
// the diagonal (1, 1). Types 1 and 14 cut only the corner pixel, type 5 only top right and bottom
// left, 13 is an ellipse, and 7 and 9 cut nothing.
void ButtonLooksTest::windowShape_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("inside");
    // A 40 x 20 button.
    QTest::newRow("3 corner") << 3 << QPoint(0, 0) << false;
    QTest::newRow("3 beside corner") << 3 << QPoint(1, 0) << false;
    QTest::newRow("3 below corner") << 3 << QPoint(0, 1) << false;
    QTest::newRow("3 two along") << 3 << QPoint(2, 0) << true;
    QTest::newRow("3 diagonal") << 3 << QPoint(1, 1) << true;
    QTest::newRow("3 top right") << 3 << QPoint(38, 0) << false;
    QTest::newRow("3 right below top") << 3 << QPoint(39, 1) << false;
    QTest::newRow("3 bottom left") << 3 << QPoint(0, 18) << false;
    QTest::newRow("3 bottom right") << 3 << QPoint(38, 19) << false;
    QTest::newRow("3 bottom right two up") << 3 << QPoint(39, 17) << true;
    QTest::newRow("4 corner") << 4 << QPoint(39, 18) << false;
    QTest::newRow("1 corner") << 1 << QPoint(0, 19) << false;
    QTest::newRow("1 beside corner") << 1 << QPoint(1, 19) << true;
    QTest::newRow("14 corner") << 14 << QPoint(39, 0) << false;
    QTest::newRow("14 below corner") << 14 << QPoint(39, 1) << true;
    QTest::newRow("5 bottom left") << 5 << QPoint(0, 19) << false;
    QTest::newRow("5 top right") << 5 << QPoint(39, 0) << false;
    QTest::newRow("5 top left") << 5 << QPoint(0, 0) << true;
    QTest::newRow("5 bottom right") << 5 << QPoint(39, 19) << true;
    QTest::newRow("13 corner") << 13 << QPoint(0, 0) << false;
    QTest::newRow("13 centre") << 13 << QPoint(20, 10) << true;
    QTest::newRow("13 left middle") << 13 << QPoint(3, 10) << true;
    QTest::newRow("7 corner") << 7 << QPoint(0, 0) << true;
    QTest::newRow("9 corner") << 9 << QPoint(39, 19) << true;
}

void ButtonLooksTest::windowShape()
{
    QFETCH(int, type);
    QFETCH(QPoint, at);
    QFETCH(bool, inside);
    ButtonStage stage(type, QSize(40, 20));
    const QRegion shape = stage.Button().mask();
    // An empty mask means no window shape was set, so the whole button rectangle counts as shown.
    const bool shown = shape.isEmpty() ? stage.Button().rect().contains(at) : shape.contains(at);
    QCOMPARE(shown, inside);
}

// Builds the application and runs every private slot; the moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(ButtonLooksTest)
#include "button_looks_test.moc"
