#include "app/find_field.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QTableView>
#include <QToolButton>

#include "catalog/qt/find_window.h"
#include "platform/qt/ui_text.h"
#include "ui/qt/app_context.h"

TFindField::TFindField(AppContext& context, QWidget* parent) : QLineEdit(parent), context_(context) {
    setObjectName(QStringLiteral("FindField"));
    setAccessibleName(UiText::tr("Find"));
    setPlaceholderText(UiText::tr("Find (Ctrl+F)"));
    setToolTip(UiText::tr("Find in every open and recent catalogue"));
    setClearButtonEnabled(true);
    for (QToolButton* button : findChildren<QToolButton*>())
        button->setAccessibleName(UiText::tr("Clear find"));
    setMaximumWidth(260);
    setMinimumWidth(140);
    connect(this, &QLineEdit::textChanged, this, &TFindField::Search);
}

void TFindField::Search(const QString& text) {
    TFindWindow* window = TFindWindow::Instance(context_, !text.trimmed().isEmpty());
    if (!window) return;
    if (QMdiArea* area = context_.ChildArea())
        if (area->activeSubWindow() != window) area->setActiveSubWindow(window);
    window->SetQuery(text);
    // The frame keeps the keyboard on the field while the user types.
    setFocus();
}

void TFindField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !text().isEmpty()) {
        clear();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Down) {
        if (TFindWindow* window = TFindWindow::Instance(context_, false)) {
            window->List()->setFocus();
            if (!window->List()->currentIndex().isValid() && window->List()->model()->rowCount() > 0)
                window->List()->setCurrentIndex(window->List()->model()->index(0, 0));
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
