/*
 * Puts up the program's modal boxes: the public functions choose caption, icon and buttons, and
 * ukaz runs the box and returns the answer.
 */
#include "mainwindow/zpravy.h"

#include <QMessageBox>

namespace {

int ukaz(QWidget* rodic, const QString& title, const QString& text, QMessageBox::Icon ikona,
    QMessageBox::StandardButtons tlacitka, QMessageBox::StandardButton vychozi)
{
    QMessageBox box(ikona, title, text, tlacitka, rodic);
    box.setObjectName(QStringLiteral("zprava"));
    // Otherwise Qt could take a text containing tags for rich text.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(vychozi);
    return box.exec();
}

} // namespace

void message(QWidget* rodic, const QString& text)
{
    ukaz(rodic, titulaplikace, text, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok);
}

void chybovazprava(QWidget* rodic, const QString& text)
{
    QString veta = text.trimmed();
    // «Soubor chybí» becomes «Soubor chybí.», and a text that already ends in a full stop stays as
    // it is.
    if (!veta.endsWith(u'.'))
        veta += u'.';
    ukaz(rodic, titulaplikace, veta, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok);
}

bool question(QWidget* rodic, const QString& text)
{
    // Closing the box with Escape gives No and so false.
    return ukaz(rodic, QStringLiteral("Rodokal"), text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::Yes)
        == QMessageBox::Yes;
}
