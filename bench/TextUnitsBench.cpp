#include "forms/FormMaker.h"
#include "formtext/TextUnits.h"
#include "host/files/CodePage.h"

#include <benchmark/benchmark.h>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The search of a form's bytes for the first characters of the ticked
// texts, each way it can be done: one pass sixteen bytes at a time for all
// of them together, one memchr pass per character, a table look-up per
// byte, and what formtext::findEachUnit does (memchr for one character, the
// pass for more).
namespace {

const QByteArray& form()
{
    static const QByteArray bytes
        = host::CodePage().encode(benchforms::MakeForm(benchforms::Shape::DistinctNames, 10 << 20)).bytes;
    return bytes;
}

#if defined(__SSE2__)
template <class Found>
void sixteenAtATime(std::string_view text, std::string_view units, Found&& found)
{
    const qsizetype size = qsizetype(text.size());
    __m128i wanted[formtext::kFewUnits];
    for (size_t u = 0; u < units.size(); ++u)
        wanted[u] = _mm_set1_epi8(units[u]);
    qsizetype pos = 0;
    for (; pos + 16 <= size; pos += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + pos));
        __m128i hits = _mm_setzero_si128();
        for (size_t u = 0; u < units.size(); ++u)
            hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, wanted[u]));
        for (unsigned mask = unsigned(_mm_movemask_epi8(hits)); mask != 0; mask &= mask - 1)
            found(pos + std::countr_zero(mask));
    }
    for (; pos < size; ++pos) {
        if (units.find(text[size_t(pos)]) != std::string_view::npos)
            found(pos);
    }
}

#endif

template <class Found>
void memchrPerUnit(std::string_view text, std::string_view units, Found&& found)
{
    for (const char unit : units) {
        const char* const end = text.data() + text.size();
        for (const char* at = text.data(); (at = static_cast<const char*>(std::memchr(at, unit, size_t(end - at))));
             ++at)
            found(at - text.data());
    }
}

// What the trie does past a few units: a table look-up per byte.
template <class Found>
void byteByByte(std::string_view text, std::string_view units, Found&& found)
{
    bool wanted[256] = {};
    for (const char unit : units)
        wanted[static_cast<unsigned char>(unit)] = true;
    for (size_t pos = 0; pos < text.size(); ++pos) {
        if (wanted[static_cast<unsigned char>(text[pos])])
            found(qsizetype(pos));
    }
}

// The units searched for, by the benchmark's argument: what `tune
// --qualifier OldKit` and `tune --all` search the generated form for, then
// more and more frequent letters.
constexpr std::string_view kUnits[] = {"O", "OM", "OMlg", "OMlgaeno"};

template <void (*Search)(std::string_view, std::string_view, qsizetype&)>
void Run(benchmark::State& state)
{
    const std::string_view text(form().data(), size_t(form().size()));
    const std::string_view units = kUnits[state.range(0)];
    qsizetype hits = 0;
    for (auto _ : state) {
        hits = 0;
        Search(text, units, hits);
        benchmark::DoNotOptimize(hits);
    }
    state.SetBytesProcessed(state.iterations() * qsizetype(text.size()));
    state.counters["hits"] = double(hits);
}

#if defined(__SSE2__)
void countSixteen(std::string_view text, std::string_view units, qsizetype& hits)
{
    sixteenAtATime(text, units, [&](qsizetype) { ++hits; });
}
#endif
void countMemchr(std::string_view text, std::string_view units, qsizetype& hits)
{
    memchrPerUnit(text, units, [&](qsizetype) { ++hits; });
}
void countByteByByte(std::string_view text, std::string_view units, qsizetype& hits)
{
    byteByByte(text, units, [&](qsizetype) { ++hits; });
}
void countLibrary(std::string_view text, std::string_view units, qsizetype& hits)
{
    formtext::findEachUnit(text, units, [&](qsizetype) { return ++hits > 0; });
}

} // namespace

#if defined(__SSE2__)
BENCHMARK(Run<countSixteen>)->Name("SixteenAtATime")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
#endif
BENCHMARK(Run<countMemchr>)->Name("MemchrPerUnit")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(Run<countByteByByte>)->Name("ByteByByte")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(Run<countLibrary>)->Name("FindEachUnit")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
