#include "app/FormText.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <map>

namespace {

// A form of roughly the given size with what real ones hold: the form and
// built-in controls, user controls of two projects in control arrays, nested
// frames, property groups, and a code section that mentions "Begin" too.
QString makeForm(qsizetype size)
{
    QStringList out{
        "VERSION 5.00",
        R"(Object = "{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0"; "MSCOMCTL.OCX")",
        "Begin VB.Form frmBench",
        "   Caption         =   \"Bench\"",
        "   ClientHeight    =   6540",
        "   ClientWidth     =   9855",
    };
    qsizetype length = 0;
    for (int block = 0; length < size * 7 / 10; ++block) {
        const int n = block % 40;
        const QString index = QString::number(block / 40);
        const QStringList lines{
            QStringLiteral("   Begin VB.Frame fraGroup%1").arg(n),
            "      Caption         =   \"Group\"",
            "      Height          =   2415",
            QStringLiteral("      Index           =   %1").arg(index),
            QStringLiteral("      Begin OldKit.Knob knbGain%1 ").arg(n),
            "         Height          =   615",
            QStringLiteral("         Index           =   %1").arg(index),
            "         BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}",
            "            Name            =   \"Tahoma\"",
            "            Size            =   8.25",
            "            Charset         =   0",
            "         EndProperty",
            "         TilePercence    =   50",
            "      End",
            QStringLiteral("      Begin VB.Label lblCaption%1").arg(n),
            "         BackStyle       =   0  'Transparent",
            "         Caption         =   \"Level:\"",
            QStringLiteral("         Index           =   %1").arg(index),
            "      End",
            QStringLiteral("      Begin MSComctlLib.ListView lvwItems%1").arg(n),
            "         _ExtentX        =   5530",
            "         _ExtentY        =   2990",
            QStringLiteral("         Index           =   %1").arg(index),
            "         BeginProperty ColumnHeaders {BDD1F052-858B-11D1-B16A-00C0F0283628}",
            "            NumItems        =   1",
            "         EndProperty",
            "      End",
            QStringLiteral("      Begin OtherKit.Gauge ggeLevel%1").arg(n),
            QStringLiteral("         Index           =   %1").arg(index),
            "      End",
            "   End",
        };
        for (const QString& line : lines)
            length += line.size() + 2;
        out += lines;
    }
    out += QStringList{"End", "Attribute VB_Name = \"frmBench\""};
    for (int proc = 0; length < size; ++proc) {
        const QStringList lines{
            QStringLiteral("Private Sub knbGain_Change(Index As Integer) ' %1").arg(proc),
            "    ' Begin with the level of the matching gauge",
            "    ggeLevel(Index).Value = knbGain(Index).Value",
            "    lblCaption(Index).Caption = \"Level: \" & CStr(knbGain(Index).Value)",
            "End Sub",
            "",
        };
        for (const QString& line : lines)
            length += line.size() + 2;
        out += lines;
    }
    return out.join("\r\n") + "\r\n";
}

const QString& form(qsizetype size)
{
    static std::map<qsizetype, QString> forms;
    auto [it, added] = forms.try_emplace(size);
    if (added)
        it->second = makeForm(size);
    return it->second;
}

void ListControls(benchmark::State& state)
{
    const QString& text = form(state.range(0));
    qsizetype entries = 0;
    for (auto _ : state) {
        app::ControlList list = app::ListControls(text);
        entries = qsizetype(list.size());
        benchmark::DoNotOptimize(list.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["entries"] = double(entries);
}

// Ticks what "--qualifier OldKit" ticks: every member of the knob arrays.
void TuneControls(benchmark::State& state)
{
    const QString& text = form(state.range(0));
    app::ControlList list = app::ListControls(text);
    qsizetype ticks = 0;
    for (app::ControlEntry& e : list) {
        e.ticked = e.text.startsWith(u"OldKit.");
        ticks += e.ticked;
    }
    for (auto _ : state) {
        app::TuneOutcome outcome = app::TuneControls(text, list, "NewKit");
        benchmark::DoNotOptimize(outcome.formText.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["ticks"] = double(ticks);
}

} // namespace

BENCHMARK(ListControls)->Arg(100 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(TuneControls)->Arg(100 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
