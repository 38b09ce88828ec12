#pragma once

#include <QDialog>

// The person data dialog.
class TForm5 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);
};
