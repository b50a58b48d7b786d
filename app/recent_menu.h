#pragma once

#include <vector>

#include <QObject>

class AppContext;
class QAction;
class QMenu;
class QWidget;

// The recent catalogues in the File menu, above its last separator: "&1 path"
// to "&9 path", newest first, filled anew each time the menu opens. A file
// that is gone is dropped from the list with a message.
class TRecentMenu : public QObject {
    Q_OBJECT

public:
    // before: the menu action the entries go above.
    TRecentMenu(AppContext& context, QMenu* menu, QAction* before, QWidget* owner);

    const std::vector<QAction*>& Entries() const { return entries_; }
    // Fills the entries from the list as it is now.
    void Refresh();

private:
    void OpenRecent(size_t index);

    AppContext& context_;
    QMenu* menu_;
    QAction* before_;
    QWidget* owner_;
    QAction* separator_ = nullptr;
    std::vector<QAction*> entries_;
};
