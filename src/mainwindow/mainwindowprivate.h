/*
 * Defines the private state of MainWindow, including the model its code builds list indexes from.
 */
#pragma once

#include "mainwindow/mainwindow.h"

#include <QStringList>

class PersonListView;
class PersonListModel;

struct MainWindow::Private {
    QStringList arguments;
    PersonListView* list = nullptr;
    PersonListModel* model = nullptr;
    bool activated = false;
    bool ready = false;
};
