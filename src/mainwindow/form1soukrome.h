/*
 * Holds private data for TForm1, with null pointers and false flags to start.
 */
#pragma once

#include "mainwindow/form1.h"

#include <QStringList>

class tosobylist;
class tosobylistmodel;

struct TForm1::tsoukrome {
    QStringList argumenty;
    tosobylist* list = nullptr;
    tosobylistmodel* model = nullptr;
    bool aktivovano = false;
    bool pripraveno = false;
};
