#pragma once

#include <QDialog>

// The settings dialog.
class TForm8 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm8(QWidget* parent = nullptr);
};
