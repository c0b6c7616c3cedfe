#pragma once
// The main of a benchmark that shows Qt Quick views: offscreen unless a platform is named, the app's
// Material style, then Google Benchmark's own flags and runs.

#include <QGuiApplication>
#include <QQuickStyle>
#include <benchmark/benchmark.h>

#define MARKET_QUICK_BENCHMARK_MAIN()                                                                                  \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));   \
        QGuiApplication app(argc, argv);                                                                               \
        QQuickStyle::setStyle(QStringLiteral("Material"));                                                             \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
