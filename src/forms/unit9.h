#pragma once

#include <QDialog>

// The reminder list.
class TForm9 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm9(QWidget* parent = nullptr);
};
