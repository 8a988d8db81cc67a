// Showing a match: one press of Find in the search window that finds the
// all-lines text of hexagram 1 and shows it in the loaded main window, with
// the hexagram drawn, "Lines" and "All Lines" pressed and the match selected
// and scrolled into view. Target: at most 16 ms.

#include "app/main_window/search_form.h"
#include "bench/text/loaded_main_window.h"
#include "text/windows/frm_find.h"
#include "ui/button/button.h"

#include <QCheckBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

using namespace quenlark;

// A piece of the all-lines text of hexagram 1 that its line texts do not hold.
QString PieceOfAllLines(frmMain& main)
{
    main.LoadHexText(1);
    const HexText& texts = main.CurrentHexText();
    const std::u16string& allLines = texts.section(10);
    for (std::size_t at = allLines.size() / 2; at + 12 <= allLines.size(); ++at) {
        const std::u16string piece = allLines.substr(at, 12);
        bool elsewhere = piece.find(u'\r') != std::u16string::npos;
        for (int k = 4; k <= 9; ++k)
            elsewhere = elsewhere || texts.section(k).find(piece) != std::u16string::npos;
        if (!elsewhere)
            return QString::fromStdU16String(piece);
    }
    return {};
}

void BM_ShowMatch(benchmark::State& state)
{
    bench::LoadedMainWindow loaded([](FormRole role, frmMain& main) -> std::unique_ptr<SecondaryForm> {
        return role == FormRole::Find ? MakeSearchForm(main) : nullptr;
    });
    auto& find = *qobject_cast<frmFind*>(loaded.window.Form(FormRole::Find)->Window());
    emit loaded.window.cmdTlb(ToolbarCommand::Search)->Click();
    for (QCheckBox* box : {find.chkHex(), find.chkJudgment(), find.chkImage()})
        box->setChecked(false);
    find.chkCase()->setChecked(true);
    const QString what = PieceOfAllLines(loaded.window);
    for (auto _ : state) {
        state.PauseTiming();
        find.ShowMe();
        find.txtFind()->setText(what);
        state.ResumeTiming();
        emit find.cmdFind()->Click();
    }
    if (what.isEmpty() || find.Spot().hexagram != 1 || find.Spot().section != 10)
        state.SkipWithError("the match was not in the all-lines text of hexagram 1");
}
BENCHMARK(BM_ShowMatch)->Unit(benchmark::kMillisecond);

} // namespace
