#pragma once

#include <QDialog>

// The shared text window.
class TForm3 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
};
