// Reading a project file's members, as `--vbp` does: the time must grow in
// proportion to the number of lines, whether they repeat one member or name
// many members in other case than they have on disk (a project that came
// from Windows).
#include "cli/ProjectFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kFiles = 2000;

void ReadProject(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const bool distinct = state.range(1) != 0;
    QTemporaryDir dir;
    QByteArray project;
    for (int i = 0; i < kFiles; ++i) {
        QFile form(dir.filePath(QStringLiteral("f%1.frm").arg(i)));
        form.open(QIODevice::WriteOnly);
        form.write("VERSION 5.00\r\n");
    }
    for (int i = 0; i < lines; ++i)
        project += distinct ? QByteArray("Form=F") + QByteArray::number(i % kFiles) + ".FRM\r\n"
                            : QByteArray("Form=f0.frm\r\n");
    QFile vbp(dir.filePath("p.vbp"));
    vbp.open(QIODevice::WriteOnly);
    vbp.write(project);
    vbp.close();
    for (auto _ : state) {
        const cli::ProjectFile::Members members = cli::ProjectFile::read(vbp.fileName());
        benchmark::DoNotOptimize(members.files.size());
    }
    state.SetComplexityN(lines);
}

} // namespace

BENCHMARK(ReadProject)
    ->ArgsProduct({{20000, 50000, 200000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK_MAIN();
