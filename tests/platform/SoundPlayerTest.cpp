// Effect players: which files they open, silence without a file or an audio device, and the
// factory hook the paint screen's tests record through.
#include "FakePlatform.h"
#include "LittleEndian.h"
#include "ServicesTests.h"
#include "TempFolder.h"

#include "platform/SoundPlayerU.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTest>

#include <cstdint>
#include <vector>

namespace {

// The size field counts the body alone, though an odd body also gets a zero pad byte:
// Chunk("LIST", "abc") stores size 3 and comes to 4 + 4 + 3 + 1 = 12 bytes.
std::string Chunk(const std::string& Id, const std::string& Body) {
    std::string S = Id;
    Put32(S, std::uint32_t(Body.size()));
    S += Body;
    if (Body.size() % 2)
        S += '\0';
    return S;
}
// Checks nothing, so a row can describe an impossible format. Byte rate and frame size come from
// whole-number division: 22050 Hz mono at 16 bits gives 44100 and 2, but 4 bits mono gives a frame
// size of 0.
std::string Fmt(unsigned Format, unsigned Channels, std::uint32_t Rate, unsigned Bits) {
    std::string Body;
    Put16(Body, Format);
    Put16(Body, Channels);
    Put32(Body, Rate);
    Put32(Body, Rate * Channels * Bits / 8);
    Put16(Body, Channels * Bits / 8);
    Put16(Body, Bits);
    return Chunk("fmt ", Body);
}
// The RIFF size leaves out the first eight bytes. For GoodWave it is 4 + 24 + 808 = 836, in a
// string of 844 bytes.
std::string Riff(const std::string& Chunks) {
    std::string S = "RIFF";
    Put32(S, std::uint32_t(4 + Chunks.size()));
    return S + "WAVE" + Chunks;
}
// Must stay above GoodWave, which is built from it: these constants are initialised in order of
// definition. As 16-bit mono at 22050 Hz, 800 bytes last about 18 ms.
const std::string Samples = Chunk("data", std::string(800, '\x10'));
const std::string GoodWave = Riff(Fmt(1, 1, 22050, 16) + Samples);

// Only its type matters: a dynamic_cast to it proves that a player came from the installed hook.
class TRecordingPlayer : public TEffectPlayer {
public:
    void Play() override {}
    void StopAndRewind() override {}
};

class TSoundPlayerTests : public QObject {
    Q_OBJECT

private slots:
    void recognisesPlayableWaveFiles_data();
    void recognisesPlayableWaveFiles();
    void missingOrUnplayableFilesGiveNoPlayer();
    void playableFileIsSilentWithoutAudioAndPlaysWithIt();
    void anInstalledPlatformReplacesThePlayers();

private:
    // Shared by all tests of the suite, so none may write Missing.wav, which two of them need to
    // be absent.
    TTempFolder FFolder;
};

void TSoundPlayerTests::recognisesPlayableWaveFiles_data() {
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<bool>("Playable");
    const auto Row = [](const char* Name, const std::string& Bytes, bool Playable) {
        QTest::newRow(Name) << QByteArray::fromStdString(Bytes) << Playable;
    };
    Row("16-bit PCM", GoodWave, true);
    Row("8-bit stereo PCM", Riff(Fmt(1, 2, 11025, 8) + Samples), true);
    Row("32-bit float", Riff(Fmt(3, 1, 44100, 32) + Samples), true);
    // A reader that skips the 3 bytes but not the pad byte would look for the format one byte
    // early.
    Row("odd-sized chunk before the format",
        Riff(Chunk("LIST", "abc") + Fmt(1, 1, 8000, 16) + Samples), true);
    Row("compressed (ADPCM)", Riff(Fmt(2, 1, 22050, 4) + Samples), false);
    Row("no channels", Riff(Fmt(1, 0, 22050, 16) + Samples), false);
    Row("12 bits", Riff(Fmt(1, 1, 22050, 12) + Samples), false);
    Row("samples before the format", Riff(Samples + Fmt(1, 1, 22050, 16)), false);
    Row("no samples", Riff(Fmt(1, 1, 22050, 16) + Chunk("data", "")), false);
    // The length is passed because the literal holds zero bytes. The chunk announces 16 bytes of
    // format and brings 2.
    Row("truncated format", Riff(std::string("fmt \x10\0\0\0\x01\0", 10)), false);
    Row("not RIFF", "RIFX" + GoodWave.substr(4), false);
    // The literal is split so that the A of AIFF is not taken as a further hex digit of the escape
    // before it.
    Row("AIFF",
        std::string("FORM\0\0\0\x04"
                    "AIFF",
                    12),
        false);
    Row("empty", "", false);
}

void TSoundPlayerTests::recognisesPlayableWaveFiles() {
    QFETCH(QByteArray, Bytes);
    QFETCH(bool, Playable);
    FFolder.Write("effect.wav", Bytes.toStdString());
    QCOMPARE(IsPlayableWaveFile(FFolder.Path("effect.wav")), Playable);
}

void TSoundPlayerTests::missingOrUnplayableFilesGiveNoPlayer() {
    FFolder.Write("Noise.wav", "not a wave file");
    QVERIFY(OpenEffectPlayer(FFolder.Path("Missing.wav")) == nullptr);
    QVERIFY(OpenEffectPlayer(FFolder.Path("Noise.wav")) == nullptr);
}

void TSoundPlayerTests::playableFileIsSilentWithoutAudioAndPlaysWithIt() {
    FFolder.Write("Splash.wav", GoodWave);
    std::unique_ptr<TEffectPlayer> Player = OpenEffectPlayer(FFolder.Path("splash.WAV"));
    if (QMediaDevices::audioOutputs().isEmpty()) {
        QVERIFY(Player == nullptr);
        return;
    }
    QVERIFY(Player != nullptr); // found without regard to case
    Player->Play();
    Player->Play(); // still sounding: carries on
    Player->StopAndRewind();
    Player->Play();
    // Outlasts the 18 ms of sound while events are processed, so this last stop can also meet a
    // player that has finished.
    QTest::qWait(50);
    Player->StopAndRewind();
}

void TSoundPlayerTests::anInstalledPlatformReplacesThePlayers() {
    std::vector<std::string> Opened;
    std::unique_ptr<TEffectPlayer> Player;
    {
        TInstalledPlatform<> Fake;
        Fake->Players = [&](const std::string& FileName) -> std::unique_ptr<TEffectPlayer> {
            Opened.push_back(FileName);
            return std::make_unique<TRecordingPlayer>();
        };
        Player = OpenEffectPlayer("Sounds/Undo.wav");
    }
    QVERIFY(dynamic_cast<TRecordingPlayer*>(Player.get()) != nullptr);
    QCOMPARE(Opened, std::vector<std::string>{"Sounds/Undo.wav"});
    // The fake went out of scope with the block above. Were its hook still in place, this would
    // return a player.
    QVERIFY(OpenEffectPlayer(FFolder.Path("Missing.wav")) == nullptr);
}

} // namespace

std::unique_ptr<QObject> MakeSoundPlayerTests() {
    return std::make_unique<TSoundPlayerTests>();
}

#include "SoundPlayerTest.moc"
