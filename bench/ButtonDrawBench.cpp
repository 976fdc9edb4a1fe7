#include "controls/button/LumButton.h"
#include "host/forms/ControlRegistry.h"
#include "host/forms/Form.h"
#include "host/values/StdFont.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

// One full draw of a command button as the program's windows size them
// (1005 x 330 twips) with a 16 x 16 picture and a caption with a mnemonic:
// compose in the buffer, copy to the visible surface, repaint it.
namespace {

using controls::LumButton;

struct Bench {
    host::Form form;
    LumButton* button = nullptr;

    Bench()
    {
        host::registerUserControl<LumButton>(QStringLiteral("Quorvel.LumButton"));
        form.Load();
        form.Move(0, 0, 4000, 2000);
        form.Show();
        button = dynamic_cast<LumButton*>(
            form.addControl(QStringLiteral("Quorvel.LumButton"), QStringLiteral("cmdAction")));
        button->Move(120, 120, 1005, 330);
        button->setPicture(host::StdPicture::load(QStringLiteral(":/button/icons/save.png")));
        button->setSelectedPicture(host::StdPicture::load(QStringLiteral(":/button/icons/save_lit.png")));
        button->setPressedPicture(host::StdPicture::load(QStringLiteral(":/button/icons/save_lit.png")));
        button->setCaption(QStringLiteral("&Save"));
        button->DrawUnSelected();
    }
};

std::unique_ptr<Bench> gBench; // made on first use, gone before the application

Bench& bench()
{
    if (!gBench)
        gBench = std::make_unique<Bench>();
    return *gBench;
}

void BM_DrawUnSelected(benchmark::State& state)
{
    LumButton* b = bench().button;
    for (auto _ : state)
        b->DrawUnSelected();
}
BENCHMARK(BM_DrawUnSelected)->Unit(benchmark::kMicrosecond);

void BM_DrawSelected(benchmark::State& state)
{
    LumButton* b = bench().button;
    for (auto _ : state)
        b->DrawSelected();
}
BENCHMARK(BM_DrawSelected)->Unit(benchmark::kMicrosecond);

void BM_DrawPressed(benchmark::State& state)
{
    LumButton* b = bench().button;
    for (auto _ : state)
        b->DrawPressed();
}
BENCHMARK(BM_DrawPressed)->Unit(benchmark::kMicrosecond);

void BM_Refresh(benchmark::State& state)
{
    LumButton* b = bench().button;
    for (auto _ : state)
        b->Refresh();
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    host::installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gBench.reset();
    return 0;
}
