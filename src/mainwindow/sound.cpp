/*
 * Plays a sound synchronously on top of Qt's asynchronous audio. A local event loop runs until
 * playback ends, fails or times out, unless a substitute player is set, which then gets the file
 * name instead.
 */
#include "mainwindow/sound.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// No sound of this program is long; past this the wait gives up, so that a
// stuck audio device can never freeze the window.
constexpr int longestSoundMs = 10000;

std::function<void(const QString&)>& substitutePlayer()
{
    // Built on first use, so it does not depend on the order of static initialisation; empty means
    // the speaker.
    static std::function<void(const QString&)> player;
    return player;
}

void playOnSpeaker(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile() || QMediaDevices::audioOutputs().isEmpty())
        return;
    QSoundEffect sound;
    // Declared after the sound and so destroyed first, which cuts the connections before the sound
    // itself goes.
    QEventLoop loop;
    const auto stop = [&] {
        if (loop.isRunning())
            loop.quit();
    };
    // Loading may finish only inside the loop, so playback is started from here as well.
    QObject::connect(&sound, &QSoundEffect::statusChanged, &loop, [&] {
        if (sound.status() == QSoundEffect::Error)
            stop();
        else if (sound.status() == QSoundEffect::Ready && !sound.isPlaying())
            sound.play();
    });
    QObject::connect(&sound, &QSoundEffect::playingChanged, &loop, [&] {
        if (!sound.isPlaying())
            stop();
    });
    QTimer::singleShot(longestSoundMs, &loop, stop);
    sound.setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    // A failure during setSource comes before the loop runs, when stop has no effect; entering the
    // loop would then wait the full 10 seconds.
    if (sound.status() == QSoundEffect::Error)
        return;
    if (sound.status() == QSoundEffect::Ready)
        sound.play();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Ends a sound the timer cut short, such as one of 12 seconds.
    sound.stop();
}

} // namespace

void playSound(const QString& file)
{
    if (substitutePlayer())
        substitutePlayer()(file);
    else
        playOnSpeaker(file);
}

void setPlayer(std::function<void(const QString&)> player)
{
    substitutePlayer() = std::move(player);
}
