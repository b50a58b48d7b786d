#pragma once

#include <QLineEdit>

class AppContext;

// The Find field of the frame's tool bar: each change searches at once in the
// Find results window (opened by the first keystroke); Escape clears it,
// Enter or Down moves to the results.
class TFindField : public QLineEdit {
    Q_OBJECT

public:
    TFindField(AppContext& context, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Search(const QString& text);

    AppContext& context_;
};
