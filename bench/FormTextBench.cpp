#include "forms/FormMaker.h"
#include "formtext/FormText.h"
#include "formtext/PatternTrie.h"
#include "host/files/CodePage.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <map>
#include <utility>

namespace {

using benchforms::Shape;

const QString& form(Shape shape, qsizetype size)
{
    static std::map<std::pair<Shape, qsizetype>, QString> forms;
    auto [it, added] = forms.try_emplace({shape, size});
    if (added)
        it->second = benchforms::MakeForm(shape, size);
    return it->second;
}

void ListControls(benchmark::State& state)
{
    const QString& text = form(Shape(state.range(1)), state.range(0));
    qsizetype entries = 0;
    for (auto _ : state) {
        formtext::ControlList list = formtext::ListControls(text);
        entries = qsizetype(list.size());
        benchmark::DoNotOptimize(list.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["entries"] = double(entries);
}

// Ticks what "--qualifier OldKit" ticks: every knob.
void TuneControls(benchmark::State& state)
{
    const QString& text = form(Shape(state.range(1)), state.range(0));
    formtext::ControlList list = formtext::ListControls(text);
    qsizetype ticks = 0;
    for (formtext::ControlEntry& e : list) {
        e.ticked = e.text.startsWith(u"OldKit.");
        ticks += e.ticked;
    }
    for (auto _ : state) {
        formtext::TuneOutcome outcome = formtext::TuneControls(text, list, "NewKit");
        benchmark::DoNotOptimize(outcome.formText.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["ticks"] = double(ticks);
}

// The command line's Tune of every entry on the form's own bytes, as
// `quorvel tune --all` does it between reading and writing.
void TuneBytes(benchmark::State& state)
{
    const QByteArray bytes = host::CodePage().encode(form(Shape(state.range(1)), state.range(0))).bytes;
    for (auto _ : state) {
        const formtext::FormEntries entries = formtext::ListEntries(bytes);
        const formtext::ByteTuneOutcome outcome
            = formtext::TuneBytes(bytes, entries, std::vector<bool>(entries.spans.size(), true), "NewKit");
        benchmark::DoNotOptimize(outcome.rewrites.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The trie of every entry of the form, as `tune --all` builds it: most of
// its time is ordering the texts, which share a long prefix.
void BuildTrie(benchmark::State& state)
{
    const QByteArray bytes = host::CodePage().encode(form(Shape(state.range(1)), state.range(0))).bytes;
    const formtext::FormEntries entries = formtext::ListEntries(bytes);
    std::vector<std::string_view> texts;
    for (qsizetype n = 0; n < entries.size(); ++n)
        texts.emplace_back(entries.text(n).data(), size_t(entries.text(n).size()));
    for (auto _ : state) {
        const formtext::PatternTrie<char> trie(texts);
        benchmark::DoNotOptimize(trie.count());
    }
    state.counters["texts"] = double(texts.size());
}

} // namespace

// Second argument: 0 control arrays, 1 distinct names.
BENCHMARK(ListControls)->ArgsProduct({{100 << 10, 1 << 20, 10 << 20}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(TuneControls)->ArgsProduct({{100 << 10, 1 << 20, 10 << 20}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(TuneBytes)->ArgsProduct({{1 << 20, 10 << 20}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BuildTrie)->ArgsProduct({{10 << 20}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
