/*
 * Test doubles for driving ButtonBehaviour without a window. NullCanvas swallows drawing, FakeHost
 * answers the host's questions from public fields and counts what the behaviour asks of it, and
 * RecordingEvents logs each event. ButtonFixture points the host and the events at one shared log.
 * A test therefore sees events, leave-tracking requests and paints in the order they happened, and
 * each paint is named by the caption mode it drew.
 */
#pragma once

#include "ui/button/button_behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace quenlark::ui::button::testing {

// A canvas that draws nothing; the tests read what a redraw did from the
// caption mode it ended in.
class NullCanvas : public ButtonCanvas {
public:
    void Fill(const Rect&, ColorRef) override {}
    void Frame(const Rect&, ColorRef) override {}
    void Line(Point, Point, ColorRef) override {}
    void SetPixel(Point, ColorRef) override {}
    void FocusRect(const Rect&, ColorRef) override {}
    void Ellipse(const Rect&, ColorRef, ColorRef) override {}
    void Caption(const Rect&, ColorRef, bool) override {}
    void Picture(PictureSlot, Point, const BlitMode&) override {}
    void BackgroundCopy() override {}
};

// System colours distinct enough to tell apart: index i gives (i, i, i).
inline ColorRef TestSystemColor(int index) { return platform::Rgb(index, index, index); }

// Every field is public, so a test can set the answers beforehand and read the counters
// afterwards.
class FakeHost : public ButtonHost {
public:
    Size client{75, 25};
    Size pictureNormal{};
    bool pointerOver = true;
    // The fixture shares this log with RecordingEvents; while it is null nothing is logged.
    std::vector<std::string>* log = nullptr;
    // Runs at the end of every EndPaint, after the paint counter has been raised.
    std::function<void()> afterPaint;
    ButtonCanvas* canvas = nullptr; // draws the redraws when set
    int paints = 0;
    int backgroundCopies = 0;
    int focusMoves = 0; // +1 forward, -1 back, summed
    bool windowEnabled = true;
    bool windowRedraw = true;
    std::string accessKey;
    WindowShape shape;

    Size ClientSize() const override { return client; }
    ColorRef ResolveColor(ColorRef c) const override
    {
        // A value with the top bit set is a system colour whose low byte is the index, so
        // 0x8000000F resolves to Rgb(15, 15, 15); any other value passes through unchanged.
        return (c & 0x80000000u) ? TestSystemColor(static_cast<int>(c & 0xFF)) : c;
    }
    ColorRef SystemColor(int index) const override { return TestSystemColor(index); }
    ColorRef ContainerBackColor() const override { return platform::Rgb(10, 20, 30); }
    ColorRef ContainerTextColor() const override { return platform::Rgb(1, 2, 3); }
    // Six pixels a character, one line of 13.
    Size MeasureCaption(const Rect&) const override
    {
        // "&Save" counts all five characters, the ampersand included, which gives 30 x 13; an
        // empty caption measures 0 x 0.
        return caption.empty() ? Size{} : Size{6 * static_cast<int>(caption.size()), 13};
    }
    Size MeasurePictureNormal() const override { return pictureNormal; }
    bool PointerOverControl() const override { return pointerOver; }
    // Falls back to the private NullCanvas, so BeginPaint always has a canvas to return.
    ButtonCanvas& BeginPaint() override { return canvas ? *canvas : canvas_; }
    void EndPaint() override
    {
        ++paints;
        if (afterPaint)
            afterPaint();
    }
    void ShowImageNow() override {}
    void RequestLeaveNotification() override { Log("track-leave"); }
    void MoveFocus(bool forward) override { focusMoves += forward ? 1 : -1; }
    void SetWindowEnabled(bool enabled) override { windowEnabled = enabled; }
    void SetWindowRedraw(bool on) override { windowRedraw = on; }
    bool WindowRedraw() const override { return windowRedraw; }
    void ApplyShape(const WindowShape& s) override { shape = s; }
    void TakeBackgroundCopy() override { ++backgroundCopies; }
    void AccessKeyChanged(const std::string& key) override { accessKey = key; }
    void ApplyPointer() override {}
    void FontChanged() override {}

    // The caption measured; the fixture keeps it in step with the properties.
    std::string caption;

private:
    void Log(const std::string& entry)
    {
        if (log)
            log->push_back(entry);
    }
    NullCanvas canvas_;
};

// Writes every event into a log, and lets a test change the arguments the
// way a form's handler would.
class RecordingEvents : public ButtonEvents {
public:
    std::vector<std::string>* log = nullptr;
    // Called before the event is logged, so a handler that changes the button number shows the new
    // value in the log.
    std::function<void(std::int16_t& button)> onMouseDown;
    std::function<void(std::int16_t& keyCode)> onKeyDown;
    std::vector<std::string> changed;

    void Click() override { Log("Click"); }
    void KeyPress(std::int16_t& ascii) override { Log("KeyPress " + std::to_string(ascii)); }
    void KeyDown(std::int16_t& code, std::int16_t&) override
    {
        if (onKeyDown)
            onKeyDown(code);
        Log("KeyDown " + std::to_string(code));
    }
    void KeyUp(std::int16_t& code, std::int16_t&) override { Log("KeyUp " + std::to_string(code)); }
    void MouseDown(std::int16_t& button, std::int16_t&, float&, float&) override
    {
        if (onMouseDown)
            onMouseDown(button);
        Log("MouseDown " + std::to_string(button));
    }
    void MouseMove(std::int16_t& button, std::int16_t&, float&, float&) override
    {
        Log("MouseMove " + std::to_string(button));
    }
    void MouseUp(std::int16_t& button, std::int16_t&, float&, float&) override
    {
        Log("MouseUp " + std::to_string(button));
    }
    void MouseEnter() override { Log("MouseEnter"); }
    void MouseLeave() override { Log("MouseLeave"); }
    // Collects the key of each changed property in its own list, apart from the shared log.
    void PropertyChanged(std::string_view key) override { changed.emplace_back(key); }

private:
    void Log(const std::string& entry)
    {
        if (log)
            log->push_back(entry);
    }
};

// A shown type 7 button whose redraws are logged by the caption mode they
// used: the look of the state that was drawn.
struct ButtonFixture {
    std::vector<std::string> log;
    FakeHost host;
    RecordingEvents events;
    // Declared after log, host and events, so those exist before the behaviour is built from them.
    ButtonBehaviour button{host, events};

    explicit ButtonFixture(int type = 7)
    {
        host.log = &log;
        events.log = &log;
        host.afterPaint = [this] { log.push_back(PaintName(button.LastCaptionMode())); };
        ButtonProperties& p = button.MutableProperties();
        p.buttonType = type;
        p.caption = "&Save";
        host.caption = p.caption;
        // Reads the properties, shows and exposes the button, and then clears the log and the
        // paint count, so that a test sees only what it causes itself.
        button.PropertiesRead();
        button.Shown();
        button.Exposed();
        log.clear();
        host.paints = 0;
    }

    // Modes 0 to 3 get readable names; any other mode keeps its number.
    static std::string PaintName(int mode)
    {
        switch (mode) {
        case 0: return "paint up";
        case 1: return "paint hover";
        case 2: return "paint down";
        case 3: return "paint disabled";
        default: return "paint mode " + std::to_string(mode);
        }
    }

    // Swaps the log out and leaves it empty for the next step of the test.
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
};

} // namespace quenlark::ui::button::testing
