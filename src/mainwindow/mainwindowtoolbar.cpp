/*
 * Builds the tool bar and the list's context menu from the window's own actions, so a change to
 * the edit or delete action shows in both. createToolBar needs those actions and the list view to
 * exist already, and it reads the visibility that rememberToolBar stores.
 */
#include "mainwindow/mainwindow.h"

#include "mainwindow/mainwindowprivate.h"
#include "mainwindow/personlistview.h"
#include "mainwindow/windowgeometry.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QToolBar>

namespace {

const QString toolBarKey = QStringLiteral("MainWindow/toolBar");

// The desktop's icon of that name, else the program's own.
QIcon toolIcon(const QString& name)
{
    return QIcon::fromTheme(name, QIcon(QStringLiteral(":/icons/%1.svg").arg(name)));
}

} // namespace

void MainWindow::createToolBar(QMenu* viewMenu)
{
    d->toolBar = new QToolBar(QStringLiteral("Nástroje"), this);
    d->toolBar->setObjectName(QStringLiteral("nastrojovalista"));
    d->toolBar->setMovable(false);
    d->toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(Qt::TopToolBarArea, d->toolBar);
    // A null action stands for a separator.
    const std::pair<QAction*, QString> tools[] = {
        { d->newPerson, QStringLiteral("contact-new") },
        { d->editPerson, QStringLiteral("document-edit") },
        { d->deletePerson, QStringLiteral("edit-delete") },
        { nullptr, {} },
        { d->reminders, QStringLiteral("appointment-soon") },
        { d->filter, QStringLiteral("view-filter") },
        { d->yearCalendar, QStringLiteral("x-office-calendar") },
    };
    for (const auto& [action, icon] : tools) {
        if (!action) {
            d->toolBar->addSeparator();
            continue;
        }
        action->setIcon(toolIcon(icon));
        d->toolBar->addAction(action);
    }
    QAction* toggle = d->toolBar->toggleViewAction();
    toggle->setObjectName(QStringLiteral("nastrojovalistamenu"));
    toggle->setText(QStringLiteral("&Nástrojová lišta"));
    viewMenu->addAction(toggle);
    // A value that was never stored is invalid and reads as false, so the second test shows the
    // bar on a first start; a stored false hides it.
    d->toolBar->setVisible(rememberedValue(toolBarKey).toBool() || !rememberedValue(toolBarKey).isValid());

    // The person items where the pointer is.
    d->listView->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The list view owns the separator, as addActions takes no ownership.
    auto* separator = new QAction(d->listView);
    separator->setSeparator(true);
    d->listView->addActions(
        { d->editPerson, d->information, d->deletePerson, separator, d->remindBirthday, d->remindNameDay });
}

void MainWindow::rememberToolBar()
{
    // isHidden asks about the bar itself; isVisible is also false whenever the window is not
    // shown, which would store a shown bar as hidden.
    rememberValue(toolBarKey, !d->toolBar->isHidden());
}
