// Find as you type in the main window over 100,000 generated persons:
// narrowing the shown list to a text, and bringing every entry back when the
// field is cleared, each until the list has laid out its entries again. The
// window is shown on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise.

#include "generated.h"
#include "support/currentbook.h"

#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr std::int64_t persons = 100'000;

// Many found (every Novák, Nováková, Novotný and Novotná), a few, none.
const char* const searchTexts[] = { "nov", "ruzickova jana", "xyz" };

// The window over the generated file, shown and with its list built.
class SearchedWindow {
public:
    SearchedWindow()
        : m_data(persons, false)
    {
        // The window's geometry is kept in the configuration folder.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        m_window = std::make_unique<MainWindow>(currentBook());
        m_window->show();
        while (!m_window->isReady())
            QApplication::processEvents();
        m_search = m_window->findChild<QLineEdit*>(QStringLiteral("hledani"));
        m_list = m_window->findChild<QListView*>(QStringLiteral("osobylist"));
    }

    void type(const QString& text)
    {
        m_search->setText(text);
        m_list->doItemsLayout();
        QApplication::processEvents();
    }

private:
    GeneratedDataFile m_data;
    QTemporaryDir m_config;
    std::unique_ptr<MainWindow> m_window;
    QLineEdit* m_search = nullptr;
    QListView* m_list = nullptr;
};

// The first argument picks the text; the second, 0, types it into the
// empty field, 1 clears the field holding it.
void BM_search(benchmark::State& state)
{
    SearchedWindow window;
    const QString text = QString::fromUtf8(searchTexts[state.range(0)]);
    const bool clearing = state.range(1) != 0;
    state.SetLabel((clearing ? "clearing " : "typing ") + text.toStdString());
    for (auto _ : state) {
        state.PauseTiming();
        window.type(clearing ? text : QString());
        state.ResumeTiming();
        window.type(clearing ? QString() : text);
    }
}

} // namespace

BENCHMARK(BM_search)->ArgsProduct({ { 0, 1, 2 }, { 0, 1 } })->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
