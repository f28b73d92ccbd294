// The picture chooser opening over a catalogue of 200 pictures whose thumbnails are all in
// the cache: the page of the picture shown, its twelve thumbnails read back, against reading
// one of the shipped pictures the way a page turn does.
#include "BenchMainU.h"
#include "BenchTimingU.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/VxGraphicU.h"
#include "model/PictureChooserU.h"
#include "settings/VxCommonU.h"
#include "theme/ProgramSettingsU.h"
#include "theme/ThemeSettingsU.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

constexpr int PictureCount = 200;
// The default theme's cards at 1024 x 768, inside their padding.
constexpr int ThumbnailWidth = 178;
constexpr int ThumbnailHeight = 145;
// Opening should take no more than 50 ms. Reading one shipped picture took about 3 ms of this
// machine's time when this was written (a busy 2-core machine), so 50 ms is about 16 of those.
// The GIF reader has since become about eight times faster, which leaves this bar stricter
// (about 6 ms); it is kept so that the figure stays comparable.
constexpr double TargetRatio = 16;
constexpr const char* ShippedPicture = "pictures/animals_cat.twk";

class TNoScreen : public TPaintView, public TChooserView {
public:
    void PlayEffect(TSoundEffect) override {}
    void ShowToolPointer(int, bool, bool) override {}
    void TintPointer(int, TColor) override {}
    void ShowSelection(TPaintMode, int) override {}
    void ShowCurrentColor(int) override {}
    void PictureShown(const TVxGraphic*) override {}
    std::optional<std::string> AskPassword() override { return std::nullopt; }
    void ShowMessage(const std::string&, const std::string&, const std::string&) override {}
    void ShowChooserPage() override {}
    void ShowMark() override {}
    void CloseChooser() override {}
};

void WriteText(const std::string& File, const std::string& Text) {
    std::filesystem::create_directories(std::filesystem::path(File).parent_path());
    std::ofstream(File) << Text;
}

// A program folder with the shipped picture 200 times over, every tenth one coloured.
struct TBigCatalogue {
    std::string Folder;
    std::string CacheFolder;
    TNoScreen Screen;
    std::unique_ptr<TPaintModel> Model;

    TBigCatalogue() {
        char Template[] = "/tmp/tintwick-chooser-bench-XXXXXX";
        Folder = std::string(mkdtemp(Template)) + "/";
        CacheFolder = Folder + "cache/";
        WriteText(Folder + "tintwick.ini", "[System]\nApp=settings.ini\nLang=English\n");
        WriteText(Folder + "settings.ini", "[Coloring]\nStayColored=2\n[Path]\n"
                                           "Catalog=[ProgramFolder]\\pictures\\\n"
                                           "Save=[ProgramFolder]\\saved\\\n");
        std::string Catalog = "[Catalog]\n";
        for (int I = 0; I < PictureCount; ++I) {
            const std::string Name = "picture" + std::to_string(I) + ".twk";
            std::filesystem::create_directories(Folder + "pictures");
            std::filesystem::copy_file(std::string(TINTWICK_PROGRAM_DATA) + ShippedPicture,
                                       Folder + "pictures/" + Name);
            Catalog += Name + "=\n";
        }
        WriteText(Folder + "catalog.ini", Catalog);
        ProgramFolder = Folder;
        SetUserStore(std::make_shared<TFileUserStore>(Folder + "user.conf"));
        ThemeSettings = new TIniSet(Folder + "tintwick");
        Model = std::make_unique<TPaintModel>(Screen, VxIni());
        Model->Start();
        for (int I = 0; I < PictureCount; I += 10) {
            Model->ShowPicture(I);
            Model->Painter.MouseDown(TMouseButton::Left, {}, 5, 5); // the fill in the hand
            Model->Painter.MouseUp(TMouseButton::Left, {}, 5, 5);
        }
        Model->ShowPicture(123); // the chooser opens on page 11
        // Every thumbnail made once, as the child paging through all of them would.
        const TThumbnailCache Cache(CacheFolder, ThumbnailWidth, ThumbnailHeight);
        TPictureChooser Chooser(*Model, Screen, Cache, 4, 3);
        for (int I = 0; I < PictureCount; ++I)
            Chooser.Thumbnail(I);
    }
    ~TBigCatalogue() {
        Model.reset();
        delete ThemeSettings;
        ThemeSettings = nullptr;
        SetUserStore(nullptr);
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
    }
};

// What opening costs: the chooser set up on the page of the picture shown, and the page's
// twelve thumbnails read from the cache after their files are looked at.
void BM_OpenChooserWith200PicturesCached(benchmark::State& State) {
    TBigCatalogue Big;
    const std::string Picture = Big.Folder + "pictures/picture0.twk";
    std::vector<double> Op, Ref;
    int Shown = 0;
    for (auto _ : State) {
        Op.push_back(SecondsOf([&] {
            const TThumbnailCache Cache(Big.CacheFolder, ThumbnailWidth, ThumbnailHeight);
            TPictureChooser Chooser(*Big.Model, Big.Screen, Cache, 4, 3);
            Chooser.Open();
            Shown = 0;
            for (int Cell = 0; Cell < Chooser.PageSize(); ++Cell)
                Shown += Chooser.Thumbnail(Chooser.IndexInCell(Cell)).Empty() ? 0 : 1;
        }));
        Ref.push_back(SecondsOf([&] {
            TVxGraphic One;
            One.LoadFromFile(Picture);
            benchmark::DoNotOptimize(One.Image());
        }));
    }
    if (Shown != 12)
        State.SkipWithError("the page did not show twelve thumbnails");
    State.counters["op_ms"] = Median(Op) * 1e3;
    TComparison{Op, Ref}.Report(State, TargetRatio,
                                "of reading one picture (target: 50 ms on this machine)");
}
BENCHMARK(BM_OpenChooserWith200PicturesCached)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int Argc, char** Argv) {
    return RunBenchmarks(Argc, Argv);
}
