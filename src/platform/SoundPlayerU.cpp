// Effect players over Qt's low-latency sound effects, and the check that a file is a wave
// file they can play.
#include "platform/SoundPlayerU.h"

#include "files/FileIoU.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <cstdint>

namespace {

std::uint32_t LittleEndian32(const char* P) {
    const auto* B = reinterpret_cast<const unsigned char*>(P);
    return std::uint32_t(B[0]) | std::uint32_t(B[1]) << 8 | std::uint32_t(B[2]) << 16 |
           std::uint32_t(B[3]) << 24;
}

std::uint16_t LittleEndian16(const char* P) {
    const auto* B = reinterpret_cast<const unsigned char*>(P);
    return std::uint16_t(B[0] | B[1] << 8);
}

// The "fmt " chunk of a wave file holds sample data the sound effects decode: integer PCM
// or 32-bit float, plain or in the extensible layout.
bool PlayableFormat(const QByteArray& Fmt) {
    constexpr std::uint16_t Pcm = 1, Float = 3, Extensible = 0xFFFE;
    if (Fmt.size() < 16)
        return false;
    const std::uint16_t Format = LittleEndian16(Fmt.data());
    const std::uint16_t Channels = LittleEndian16(Fmt.data() + 2);
    const std::uint32_t Rate = LittleEndian32(Fmt.data() + 4);
    const std::uint16_t Bits = LittleEndian16(Fmt.data() + 14);
    if (Format != Pcm && Format != Float && Format != Extensible)
        return false;
    return Channels > 0 && Rate > 0 && (Bits == 8 || Bits == 16 || Bits == 24 || Bits == 32);
}

class TSoundEffectPlayer : public TEffectPlayer {
public:
    explicit TSoundEffectPlayer(const QString& FileName) {
        FEffect.setSource(QUrl::fromLocalFile(FileName));
    }

    void Play() override {
        // A failed load stays silent; a play request during loading starts once loaded.
        if (FEffect.status() == QSoundEffect::Error || FEffect.isPlaying())
            return;
        FEffect.play();
    }

    void StopAndRewind() override { FEffect.stop(); }

private:
    QSoundEffect FEffect;
};

std::unique_ptr<TEffectPlayer> OpenSoundEffect(const std::string& FileName) {
    if (!QCoreApplication::instance() || QMediaDevices::audioOutputs().isEmpty())
        return nullptr;
    const QString Path = QString::fromStdString(ResolvePath(FileName));
    if (!IsPlayableWaveFile(Path.toStdString()))
        return nullptr;
    return std::make_unique<TSoundEffectPlayer>(Path);
}

TEffectPlayerFactory& Factory() {
    static TEffectPlayerFactory Current;
    return Current;
}

} // namespace

TEffectPlayer::~TEffectPlayer() = default;

bool IsPlayableWaveFile(const std::string& FileName) {
    QFile File(QString::fromStdString(ResolvePath(FileName)));
    if (!File.open(QIODevice::ReadOnly))
        return false;
    const QByteArray Header = File.read(12);
    if (Header.size() != 12 || !Header.startsWith("RIFF") || Header.mid(8, 4) != "WAVE")
        return false;
    bool FormatOk = false;
    for (;;) {
        const QByteArray Chunk = File.read(8);
        if (Chunk.size() != 8)
            return false;
        const qint64 Size = LittleEndian32(Chunk.data() + 4);
        const qint64 DataStart = File.pos();
        if (Chunk.startsWith("data"))
            return FormatOk && Size > 0;
        if (Chunk.startsWith("fmt ")) {
            FormatOk = PlayableFormat(File.read(std::min<qint64>(Size, 40)));
            if (!FormatOk)
                return false;
        }
        // Chunks are padded to an even length.
        if (!File.seek(DataStart + Size + (Size & 1)))
            return false;
    }
}

void SetEffectPlayerFactory(TEffectPlayerFactory AFactory) {
    Factory() = std::move(AFactory);
}

std::unique_ptr<TEffectPlayer> OpenEffectPlayer(const std::string& FileName) {
    if (Factory())
        return Factory()(FileName);
    return OpenSoundEffect(FileName);
}
