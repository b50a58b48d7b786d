#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "app/main_frame.h"
#include "app/main_win.h"
#include "app/my_app.h"
#include "platform/message_box.h"
#include "ui/qt/base_mdi_child.h"
#include "ui/qt/mdi_dialog.h"

namespace {

struct Shown {
    std::string text;
    std::string caption;
    unsigned flags;
};

// A hosted dialog with the usual OK and Cancel buttons and a label to click on.
class TButtonsDialog : public TMDIDialog {
public:
    bool mayClose = true;
    TButtonsDialog() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel("Settings", this));
        auto* ok = new QPushButton("OK", this);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        layout->addWidget(ok);
        auto* cancel = new QPushButton("Cancel", this);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        layout->addWidget(cancel);
        resize(200, 120);
    }
    bool CanClose() override { return mayClose; }
};

}  // namespace

class MdiChildTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;
    std::vector<Shown> shown_;
    std::unique_ptr<TMyApp> app_;

    TMainWin& Client() { return *app_->GetMainWin(); }

private slots:
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        SetMessageBoxHandler([this](const std::string& text, const std::string& caption, unsigned flags) {
            shown_.push_back({text, caption, flags});
            return IdNo;
        });
    }

    void init() {
        shown_.clear();
        app_ = std::make_unique<TMyApp>();
        app_->InitMainWindow(StartOptions{false, false});
        app_->GetFrame()->resize(900, 700);
        app_->GetFrame()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app_->GetFrame()));
    }

    void cleanup() {
        for (QMdiSubWindow* child : Client().subWindowList())
            if (auto* dialog = dynamic_cast<TButtonsDialog*>(child->widget())) dialog->mayClose = true;
        Client().CloseChildren();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app_.reset();
    }

    void childLinksToItsApplicationAndClient() {
        auto* child = new TBaseMDIChild(&Client(), "child");
        QCOMPARE(&child->App(), app_.get());
        QCOMPARE(&child->MainWin(), &Client());
        QCOMPARE(child->mdiArea(), &Client());

        auto* dialog = new TButtonsDialog;
        QVERIFY(dialog->MainWin() == nullptr);
        dialog->HostIn(Client(), "hosted");
        QCOMPARE(dialog->MainWin(), &Client());
        QCOMPARE(&dialog->App(), app_.get());
    }

    void showMessageResFormatsWithTheArgumentsGiven_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("arg1");
        QTest::addColumn<QString>("arg2");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one argument")
            << 414 << "Photos" << QString() << "Shall disc 'Photos' really be removed from catalog ?";
        QTest::newRow("no placeholder")
            << 413 << QString() << QString() << "Please enter a name for the disc !";
        QTest::newRow("placeholder, no argument") << 402 << QString() << QString() << "Catalog: %s";
        QTest::newRow("two arguments") << 416 << "Disc"
                                       << "music.cat"
                                       << "Disc (music.cat)";
        QTest::newRow("second without first") << 416 << QString() << "music.cat"
                                              << "%s (%s)";
    }

    void showMessageResFormatsWithTheArgumentsGiven() {
        QFETCH(int, id);
        QFETCH(QString, arg1);
        QFETCH(QString, arg2);
        QFETCH(QString, expected);
        std::string a1 = arg1.toStdString(), a2 = arg2.toStdString();
        const char* p1 = arg1.isNull() ? nullptr : a1.c_str();
        const char* p2 = arg2.isNull() ? nullptr : a2.c_str();
        const unsigned flags = MessageBoxFlags::YesNo | MessageBoxFlags::IconQuestion;

        auto* child = new TBaseMDIChild(&Client(), "child");
        QCOMPARE(child->ShowMessageRes(id, flags, p1, p2), int(IdNo));
        auto* dialog = new TButtonsDialog;
        dialog->HostIn(Client(), "hosted");
        QCOMPARE(dialog->ShowMessageRes(id, flags, p1, p2), int(IdNo));

        QCOMPARE(shown_.size(), size_t(2));
        for (const Shown& box : shown_) {
            QCOMPARE(QString::fromStdString(box.text), expected);
            QCOMPARE(box.caption, std::string("Tembroline 1.2"));
            QCOMPARE(box.flags, flags);
        }
    }

    void setCaptionResTitlesTheChild() {
        auto* child = new TBaseMDIChild(&Client(), "child");
        child->SetCaptionRes(416, "Disc", "music.cat");
        QCOMPARE(child->windowTitle(), QString("Disc (music.cat)"));
        child->SetCaptionRes(432);
        QCOMPARE(child->windowTitle(), QString("new.cat"));

        auto* dialog = new TButtonsDialog;
        TBaseMDIChild* host = dialog->HostIn(Client(), "Booklet");
        dialog->SetCaptionRes(429, "Photos", "/media/cdrom");
        QCOMPARE(host->windowTitle(), QString("Booklet 'Photos' (/media/cdrom)"));
    }

    void enterAndEscapeLeaveAHostedDialogOpen() {
        auto* dialog = new TButtonsDialog;
        TBaseMDIChild* host = dialog->HostIn(Client(), "hosted");
        Client().setActiveSubWindow(host);
        QTest::keyClick(dialog, Qt::Key_Return);
        QTest::keyClick(dialog, Qt::Key_Enter);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTest::mouseClick(dialog->findChildren<QPushButton*>().at(0), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog->isVisible());
        QCOMPARE(Client().subWindowList().size(), 1);
    }

    void clickIntoAnInactiveChildsDialogBringsItToTheFront() {
        auto* first = new TButtonsDialog;
        TBaseMDIChild* firstHost = first->HostIn(Client(), "first");
        auto* second = new TButtonsDialog;
        TBaseMDIChild* secondHost = second->HostIn(Client(), "second");
        Client().setActiveSubWindow(secondHost);
        QCOMPARE(Client().currentSubWindow(), secondHost);

        QWidget* label = first->findChild<QLabel*>();
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(Client().currentSubWindow(), firstHost);
    }

    void hostedDialogAnswersTheCloseQuestion() {
        auto* dialog = new TButtonsDialog;
        TBaseMDIChild* host = dialog->HostIn(Client(), "hosted");
        dialog->mayClose = false;
        QVERIFY(!host->close());
        QVERIFY(!Client().CloseChildren());
        QCOMPARE(Client().subWindowList().size(), 1);
        dialog->mayClose = true;
        QVERIFY(host->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Client().subWindowList().isEmpty());
    }
};

QTEST_MAIN(MdiChildTest)
#include "mdi_child_test.moc"
