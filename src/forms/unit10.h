#pragma once

#include <QDialog>

// The filter dialog.
class TForm10 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm10(QWidget* parent = nullptr);
};
