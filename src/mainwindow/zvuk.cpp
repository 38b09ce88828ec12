/*
 * Makes playing a sound a blocking call. prehrajzvuk hands the file to the replacement player if
 * there is one, otherwise to the speaker, where a local event loop waits for the signals of the
 * sound effect.
 */
#include "mainwindow/zvuk.h"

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
constexpr int nejdelsizvuk = 10000;

std::function<void(const QString&)>& jinyprehravac()
{
    // The one shared player, created at the first call; while it is empty, sounds go to the
    // speaker.
    static std::function<void(const QString&)> prehravac;
    return prehravac;
}

void prehrajnazvukovce(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile() || QMediaDevices::audioOutputs().isEmpty())
        return;
    QSoundEffect zvuk;
    QEventLoop smycka;
    // Quitting has an effect only on a running loop, so an end reported earlier must be caught
    // before exec.
    const auto skonci = [&] {
        if (smycka.isRunning())
            smycka.quit();
    };
    QObject::connect(&zvuk, &QSoundEffect::statusChanged, &smycka, [&] {
        if (zvuk.status() == QSoundEffect::Error)
            skonci();
        else if (zvuk.status() == QSoundEffect::Ready && !zvuk.isPlaying())
            zvuk.play();
    });
    QObject::connect(&zvuk, &QSoundEffect::playingChanged, &smycka, [&] {
        if (!zvuk.isPlaying())
            skonci();
    });
    // Tied to the loop object, so a timer still pending when the function returns is dropped and
    // never touches the dead locals.
    QTimer::singleShot(nejdelsizvuk, &smycka, skonci);
    zvuk.setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    if (zvuk.status() == QSoundEffect::Error)
        return;
    // A file that is ready at once may have no later status change to start it.
    if (zvuk.status() == QSoundEffect::Ready)
        zvuk.play();
    // Clicks and keys wait until the loop ends, so no command can start in the middle of the
    // sound.
    smycka.exec(QEventLoop::ExcludeUserInputEvents);
    zvuk.stop();
}

} // namespace

void prehrajzvuk(const QString& file)
{
    if (jinyprehravac())
        jinyprehravac()(file);
    else
        prehrajnazvukovce(file);
}

void nastavprehravac(std::function<void(const QString&)> prehravac)
{
    jinyprehravac() = std::move(prehravac);
}
