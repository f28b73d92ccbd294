// The start over a user's catalogue of 100,000 pictures laid over the shipped one, against
// the shipped 61 alone, in the same run: the paint screen's model read and its first picture
// shown, the paint screen itself (offscreen, default theme) until its first picture is
// painted, and the parent's window (offscreen) up to its first page of small pictures. Each
// start runs in a child process of its own, so no file read before is reused and its peak
// memory is its own. Most entries of the big book name files that are not there, as a
// parent's book may after pictures were deleted; its first pictures are the shipped ones.
#include "BenchTimingU.h"
#include "PaintScreenProbe.h"

#include "app/PaintFRM.h"
#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/UserDataFolderU.h"
#include "model/PaintModelU.h"
#include "parent/ParentSettingsU.h"
#include "parent/ParentWindowU.h"
#include "parent/PictureListModelU.h"
#include "parent/PicturesPageU.h"
#include "platform/ControlHostU.h"
#include "platform/PlatformU.h"
#include "settings/VxCommonU.h"
#include "theme/ProgramSettingsU.h"
#include "theme/ThemeSettingsU.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int BigCount = 100000;
// Of the big book, the first pictures and every fiftieth are there.
constexpr int BigPresentFirst = 1000;
constexpr int BigPresentEvery = 50;
constexpr double TargetRatio = 1.5;

namespace fs = std::filesystem;

void WriteText(const std::string& File, const std::string& Text) {
    fs::create_directories(fs::path(File).parent_path());
    std::ofstream(File) << Text;
}

std::vector<std::string> ShippedNames() {
    std::vector<std::string> Names;
    std::ifstream In(std::string(TINTWICK_PROGRAM_DATA) + "catalog.ini");
    bool Inside = false;
    for (std::string Line; std::getline(In, Line);) {
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        if (Line.starts_with('['))
            Inside = Line == "[Catalog]";
        else if (Inside && Line.find('=') != std::string::npos)
            Names.push_back(Line.substr(0, Line.find('=')));
    }
    return Names;
}

// A program folder with the shipped settings, language, palettes, catalogue and pictures, the
// user's settings over them, and for the big book the user's catalogue of BigCount entries.
struct TProgramFolder {
    std::string Folder;
    std::size_t Entries = 0;

    explicit TProgramFolder(bool Big) {
        char Template[] = "/tmp/tintwick-catalogue-bench-XXXXXX";
        Folder = std::string(mkdtemp(Template)) + "/";
        const std::string Data = TINTWICK_PROGRAM_DATA;
        for (const char* Name : {"settings.ini", "catalog.ini", "tintwick_English.ini"})
            fs::copy_file(Data + Name, Folder + Name);
        fs::create_directory_symlink(Data + "palettes", Folder + "palettes");
        fs::create_directory_symlink(Data + "pictures", Folder + "pictures");
        fs::create_directory_symlink(Data + "themes", Folder + "themes");
        WriteText(Folder + "tintwick.ini", "[System]\nApp=settings.ini\nLang=English\n");
        WriteText(Folder + "config/settings.ini", "[Path]\nCatalog=[ProgramFolder]\\pictures\\\n"
                                                  "Save=[ProgramFolder]\\saved\\\n");
        fs::create_directories(Folder + "saved");
        fs::create_directories(Folder + "user");
        const std::vector<std::string> Shipped = ShippedNames();
        Entries = Shipped.size();
        if (!Big)
            return;
        // The user's book: the shipped pictures again under names of its own, then missing.
        std::string Catalog = "[Catalog]\n";
        fs::create_directories(Folder + "user/pictures/big");
        for (int I = 0; I < BigCount; ++I) {
            char Name[32];
            std::snprintf(Name, sizeof Name, "big/pic_%06d.twk", I);
            Catalog += std::string(Name) + "=\n";
            if (I < BigPresentFirst || I % BigPresentEvery == 0)
                fs::create_symlink(Data + "pictures/" + Shipped[std::size_t(I) % Shipped.size()],
                                   Folder + "user/pictures/" + Name);
        }
        WriteText(Folder + "user/catalog.ini", Catalog);
        Entries += BigCount;
    }
    ~TProgramFolder() {
        std::error_code Ignored;
        fs::remove_all(Folder, Ignored);
    }
};

const TProgramFolder& Folder(bool Big) {
    static const TProgramFolder Small(false), Large(true);
    return Big ? Large : Small;
}

// What a child measured.
struct TStartFigures {
    bool Ok = false;
    double CpuSeconds = 0;
    double WallSeconds = 0;
    double PeakMb = 0;  // VmHWM over the work
    double GrownMb = 0; // of it, taken by the work
    int Rows = 0;
    int Visible = 0;
    int Made = 0;
    char Error[200] = {};
};

double ProcessSeconds() {
    timespec T{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &T);
    return double(T.tv_sec) + double(T.tv_nsec) * 1e-9;
}

double StatusMb(const char* Key) {
    std::ifstream Status("/proc/self/status");
    for (std::string Line; std::getline(Status, Line);)
        if (Line.starts_with(Key))
            return std::atof(Line.c_str() + std::strlen(Key)) / 1024.0;
    return 0;
}

// The peak starts again from what the process holds now.
double ResetPeakMb() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusMb("VmRSS:");
}

// The program's folders and settings, as each program finds them at its start.
void OpenProgramFolder(const TProgramFolder& Place, const std::string& Home) {
    ProgramFolder = Place.Folder;
    SystemSettingsFolder.clear();
    UserSettingsFolder = Place.Folder + "config/";
    UserDataFolder = Place.Folder + "user/";
    setenv("HOME", Home.c_str(), 1);
    setenv("XDG_CACHE_HOME", (Home + "/cache").c_str(), 1);
    SetUserStore(std::make_shared<TFileUserStore>(Home + "/user.conf"));
    ThemeSettings = new TIniSet(Place.Folder + "tintwick");
}

// Runs Work in a child process and hands back what it measured.
template <class F> TStartFigures InChild(F&& Work) {
    int Pipe[2];
    if (pipe(Pipe) != 0)
        return {};
    char HomeTemplate[] = "/tmp/tintwick-catalogue-home-XXXXXX";
    const std::string Home = mkdtemp(HomeTemplate);
    std::fflush(nullptr);
    const pid_t Child = fork();
    if (Child == 0) {
        close(Pipe[0]);
        TStartFigures Figures;
        try {
            Figures = Work(Home);
        } catch (const std::exception& Error) {
            std::snprintf(Figures.Error, sizeof Figures.Error, "%s", Error.what());
        }
        const ssize_t Written = write(Pipe[1], &Figures, sizeof Figures);
        _exit(Written == ssize_t(sizeof Figures) ? 0 : 1);
    }
    close(Pipe[1]);
    TStartFigures Figures;
    if (Child < 0 || read(Pipe[0], &Figures, sizeof Figures) != ssize_t(sizeof Figures))
        Figures = TStartFigures{};
    close(Pipe[0]);
    if (Child > 0)
        waitpid(Child, nullptr, 0);
    std::error_code Ignored;
    fs::remove_all(Home, Ignored);
    return Figures;
}

class TNoScreen : public TPaintView {
public:
    void PlayEffect(TSoundEffect) override {}
    void ShowToolPointer(int, bool, bool) override {}
    void TintPointer(int, TColor) override {}
    void ShowSelection(TPaintMode, int) override {}
    void ShowCurrentColor(int) override {}
    void PictureShown(const TVxGraphic*) override {}
    std::optional<std::string> AskPassword() override { return std::nullopt; }
    void ShowMessage(const std::string&, const std::string&, const std::string&) override {}
};

// The paint screen's start without its widgets: settings, palettes, catalogue, leftovers
// cleared, and the first picture on the canvas.
TStartFigures PaintScreenStart(const TProgramFolder& Place, const std::string& Home) {
    OpenProgramFolder(Place, Home);
    TNoScreen Screen;
    TStartFigures Figures;
    const double Base = ResetPeakMb();
    QElapsedTimer Wall;
    Wall.start();
    const double Cpu = ProcessSeconds();
    TPaintModel Model(Screen, VxIni());
    Model.Start();
    Figures.CpuSeconds = ProcessSeconds() - Cpu;
    Figures.WallSeconds = double(Wall.nsecsElapsed()) * 1e-9;
    Figures.PeakMb = StatusMb("VmHWM:");
    Figures.GrownMb = Figures.PeakMb - Base;
    Figures.Rows = Model.CatalogSize();
    Figures.Ok = Model.HasPicture() && std::size_t(Figures.Rows) == Place.Entries;
    return Figures;
}

// The desktop's services as the program has them, but a warning or a question, which would
// wait for a click offscreen, is kept and fails the start.
class TUnattendedPlatform : public TQtPlatform {
public:
    std::string Said;
    void ShowWarning(const std::string& Text) override { Said = Text; }
    bool ConfirmYesNo(const std::string& Question) override {
        Said = Question;
        return false;
    }
};

// Counts the canvas's paints once it has a picture.
class TPicturePaints : public QObject {
public:
    explicit TPicturePaints(const TPaintModel& Model) : FModel(Model) {}
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && FModel.HasPicture())
            ++Count;
        return false;
    }

private:
    const TPaintModel& FModel;
};

// The paint screen as the start screen opens it, on the default theme, until the first picture
// is painted on its canvas. The application object and the settings are made before the clock.
TStartFigures PaintScreenShown(const TProgramFolder& Place, const std::string& Home) {
    OpenProgramFolder(Place, Home);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int Argc = 1;
    char Name[] = "catalogue_bench";
    char* Argv[] = {Name, nullptr};
    QApplication Application(Argc, Argv);
    auto* Platform = new TUnattendedPlatform;
    InstallPlatform(std::unique_ptr<TPlatformServices>(Platform));
    ThemeSettings->ReloadTheme();
    TStartFigures Figures;
    const double Base = ResetPeakMb();
    QElapsedTimer Wall;
    Wall.start();
    const double Cpu = ProcessSeconds();
    std::unique_ptr<TfrmBaseGfx> Made = MakePaintScreen(nullptr);
    auto& Screen = dynamic_cast<TfrmPaint&>(*Made);
    TPicturePaints Paints(Probe(Screen).Model());
    Probe(Screen).PainterHost()->installEventFilter(&Paints);
    Screen.show();
    QElapsedTimer Deadline;
    Deadline.start();
    do
        QCoreApplication::processEvents();
    while (Paints.Count == 0 && Platform->Said.empty() && Deadline.elapsed() < 60000);
    Figures.CpuSeconds = ProcessSeconds() - Cpu;
    Figures.WallSeconds = double(Wall.nsecsElapsed()) * 1e-9;
    Figures.PeakMb = StatusMb("VmHWM:");
    Figures.GrownMb = Figures.PeakMb - Base;
    Figures.Rows = Probe(Screen).Model().CatalogSize();
    std::snprintf(Figures.Error, sizeof Figures.Error, "%s", Platform->Said.c_str());
    Figures.Ok =
        Paints.Count > 0 && Platform->Said.empty() && std::size_t(Figures.Rows) == Place.Entries;
    return Figures;
}

// The rows the list shows within its viewport, from the top.
int VisibleRows(const QListView& List) {
    const QRect View = List.viewport()->rect();
    int Count = 0;
    for (int Row = 0; Row < List.model()->rowCount(); ++Row) {
        const QRect Cell = List.visualRect(List.model()->index(Row, 0));
        if (Cell.top() > View.bottom())
            break;
        Count += Cell.intersects(View) ? 1 : 0;
    }
    return Count;
}

// The parent's window made and shown on its pictures page, until every picture in view has
// its small picture. The application object and the settings are made before the clock.
TStartFigures ParentWindowFirstPage(const TProgramFolder& Place, const std::string& Home) {
    OpenProgramFolder(Place, Home);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int Argc = 1;
    char Name[] = "catalogue_bench";
    char* Argv[] = {Name, nullptr};
    QApplication Application(Argc, Argv);
    TParentSettings Settings(*ThemeSettings);
    TStartFigures Figures;
    const double Base = ResetPeakMb();
    QElapsedTimer Wall;
    Wall.start();
    const double Cpu = ProcessSeconds();
    TParentWindow Window(Settings);
    Window.findChild<QTabWidget*>()->setCurrentWidget(Window.PicturesPage());
    Window.resize(1024, 768);
    Window.show();
    const auto* List = Window.PicturesPage()->findChild<QListView*>("PictureList");
    const TPictureListModel& Model = Window.PicturesPage()->ListModel();
    QElapsedTimer Deadline;
    Deadline.start();
    auto FirstPageMade = [&] {
        const int Visible = VisibleRows(*List);
        for (int Row = 0; Row < Visible; ++Row)
            if (!Model.IsMade(Row))
                return false;
        return Visible > 0;
    };
    do
        QCoreApplication::processEvents();
    while (!FirstPageMade() && Deadline.elapsed() < 60000);
    Figures.CpuSeconds = ProcessSeconds() - Cpu;
    Figures.WallSeconds = double(Wall.nsecsElapsed()) * 1e-9;
    Figures.PeakMb = StatusMb("VmHWM:");
    Figures.GrownMb = Figures.PeakMb - Base;
    Figures.Rows = Model.rowCount();
    Figures.Visible = VisibleRows(*List);
    Figures.Made = Model.MadeCount();
    Figures.Ok = FirstPageMade() && std::size_t(Figures.Rows) == Place.Entries;
    return Figures;
}

using TStart = TStartFigures (*)(const TProgramFolder&, const std::string&);

// Both books in turns, each start in a child of its own.
void CompareStarts(benchmark::State& State, TStart Start) {
    const TProgramFolder& Small = Folder(false);
    const TProgramFolder& Big = Folder(true);
    TComparison Times;
    TStartFigures Last[2];
    for (auto _ : State) {
        for (const bool IsBig : {false, true}) {
            const TProgramFolder& Place = IsBig ? Big : Small;
            const TStartFigures Figures =
                InChild([&](const std::string& Home) { return Start(Place, Home); });
            if (!Figures.Ok) {
                State.SkipWithError(Figures.Error[0] ? Figures.Error
                                                     : "the start did not complete");
                return;
            }
            (IsBig ? Times.Op : Times.Ref).push_back(Figures.CpuSeconds);
            Last[IsBig] = Figures;
        }
    }
    State.counters["entries_big"] = double(Last[1].Rows);
    State.counters["entries_small"] = double(Last[0].Rows);
    State.counters["peak_MB_big"] = Last[1].PeakMb;
    State.counters["peak_MB_small"] = Last[0].PeakMb;
    State.counters["grown_MB_big"] = Last[1].GrownMb;
    State.counters["grown_MB_small"] = Last[0].GrownMb;
    State.counters["wall_ms_big"] = Last[1].WallSeconds * 1e3;
    State.counters["wall_ms_small"] = Last[0].WallSeconds * 1e3;
    if (Last[1].Visible > 0) {
        State.counters["visible"] = Last[1].Visible;
        State.counters["made_big"] = Last[1].Made;
        State.counters["made_small"] = Last[0].Made;
    }
    Times.Report(State, TargetRatio, "of the same with the 61 shipped pictures");
}

void BM_PaintScreenStartWith100000Pictures(benchmark::State& State) {
    CompareStarts(State, PaintScreenStart);
}
BENCHMARK(BM_PaintScreenStartWith100000Pictures)->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_PaintScreenShownWith100000Pictures(benchmark::State& State) {
    CompareStarts(State, PaintScreenShown);
}
BENCHMARK(BM_PaintScreenShownWith100000Pictures)->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_ParentWindowFirstPageWith100000Pictures(benchmark::State& State) {
    CompareStarts(State, ParentWindowFirstPage);
}
BENCHMARK(BM_ParentWindowFirstPageWith100000Pictures)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
