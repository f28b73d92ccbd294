// Effect players over Qt's low-latency sound effects, and the check that a file is a wave
// file they can play.
#include "platform/SoundPlayerU.h"

#include "files/FileIoU.h"
#include "files/WaveFileU.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <cstdint>

namespace {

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

} // namespace

std::unique_ptr<TEffectPlayer> OpenSoundEffect(const std::string& FileName) {
    if (!QCoreApplication::instance() || QMediaDevices::audioOutputs().isEmpty())
        return nullptr;
    const QString Path = QString::fromStdString(ResolvePath(FileName));
    if (!IsPlayableWaveFile(Path.toStdString()))
        return nullptr;
    return std::make_unique<TSoundEffectPlayer>(Path);
}

std::unique_ptr<TEffectPlayer> OpenEffectPlayer(const std::string& FileName) {
    return Platform().OpenEffectPlayer(FileName);
}
