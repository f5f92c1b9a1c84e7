// SPDX-License-Identifier: GPL-3.0-or-later
// The "Moon's path" view: one redraw of its chart (the goal: within 5 ms), and forming a day's path and
// events from the engine (done once when the view opens). Runs on Qt's offscreen platform.
#include "app/MoonPathView.h"
#include "app/ShownDay.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

noctarion::ShownDay London() {
    noctarion::ShownDay shown;
    shown.year = 2020;
    shown.month = 6;
    shown.day = 5; // a full moon
    shown.observer.location = {51.5f, 0.1f};
    shown.observer.zone = noctarion::zones::Zone::FixedOffset(1);
    return shown;
}

void BM_PathChartRedraw(benchmark::State &state) {
    noctarion::MoonPathChart chart;
    chart.resize(740, 360);
    chart.setDay(noctarion::MoonPathDayOf(London()));
    chart.setCursor(150);
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PathChartRedraw)->Unit(benchmark::kMillisecond);

void BM_PathDayFromTheEngine(benchmark::State &state) {
    const noctarion::ShownDay shown = London();
    for (auto _ : state)
        benchmark::DoNotOptimize(noctarion::MoonPathDayOf(shown));
}
BENCHMARK(BM_PathDayFromTheEngine)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
