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
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"
#include "ui/qt/app_context.h"
#include "ui/qt/base_mdi_child.h"
#include "ui/qt/mdi_dialog.h"

namespace {

// A hosted dialog with the usual OK and Cancel buttons and a label to click on.
class TButtonsDialog : public TMDIDialog {
public:
    bool mayClose = true;
    explicit TButtonsDialog(AppContext& context) : TMDIDialog(context) {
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
    ScriptedPrompter prompter_;
    std::unique_ptr<TMyApp> app_;

    TMainWin& Client() { return *app_->GetMainWin(); }
    AppContext& Context() { return app_->Context(); }

private slots:
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
    }

    void init() {
        prompter_.Clear();
        app_ = std::make_unique<TMyApp>(&prompter_);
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
        auto* child = new TBaseMDIChild(Context(), "child");
        QCOMPARE(&child->Context(), &Context());
        QCOMPARE(child->mdiArea(), &Client());

        auto* dialog = new TButtonsDialog(Context());
        QVERIFY(dialog->HostingChild() == nullptr);
        TBaseMDIChild* host = dialog->HostIn("hosted");
        QCOMPARE(dialog->HostingChild(), host);
        QCOMPARE(host->mdiArea(), &Client());
        QCOMPARE(&dialog->Context(), &Context());
    }

    // F1 and command 130 open the help context of a child or hosted dialog
    // that has one, beside it; without one they go on to the contents.
    void helpOpensTheContextOfTheChildOrDialog() {
        auto* child = new TBaseMDIChild(Context(), "child", new QWidget);
        child->show();
        Client().setActiveSubWindow(child);
        QCOMPARE(child->QueryCommand(130), CommandState::Unhandled);
        QTest::keyClick(child->widget(), Qt::Key_F1);
        child->SetHelpContext(101);
        QTest::keyClick(child->widget(), Qt::Key_F1);
        QVERIFY(app_->GetFrame()->DispatchCommand(130));

        auto* dialog = new TButtonsDialog(Context());
        dialog->SetHelpContext(104);
        TBaseMDIChild* host = dialog->HostIn("hosted");
        Client().setActiveSubWindow(host);
        QTest::keyClick(dialog->findChild<QPushButton*>(), Qt::Key_F1);
        QVERIFY(app_->GetFrame()->DispatchCommand(130));
        QCOMPARE(prompter_.helpContexts, (std::vector<int>{0, 101, 101, 104, 104}));
        QCOMPARE(prompter_.helpRequesters[1], child);
        QCOMPARE(prompter_.helpRequesters[3], dialog);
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

        auto* child = new TBaseMDIChild(Context(), "child");
        QCOMPARE(child->ShowMessageRes(id, flags, p1, p2), int(IdNo));
        auto* dialog = new TButtonsDialog(Context());
        dialog->HostIn("hosted");
        QCOMPARE(dialog->ShowMessageRes(id, flags, p1, p2), int(IdNo));

        QCOMPARE(prompter_.messages.size(), size_t(2));
        for (const PromptedMessage& box : prompter_.messages) {
            QCOMPARE(QString::fromStdString(box.text), expected);
            QCOMPARE(box.caption, std::string("Tembroline 1.2"));
            QCOMPARE(box.flags, flags);
        }
    }

    void setCaptionResTitlesTheChild() {
        auto* child = new TBaseMDIChild(Context(), "child");
        child->SetCaptionRes(416, "Disc", "music.cat");
        QCOMPARE(child->windowTitle(), QString("Disc (music.cat)"));
        child->SetCaptionRes(432);
        QCOMPARE(child->windowTitle(), QString("new.cat"));

        auto* dialog = new TButtonsDialog(Context());
        TBaseMDIChild* host = dialog->HostIn("Booklet");
        dialog->SetCaptionRes(429, "Photos", "/media/cdrom");
        QCOMPARE(host->windowTitle(), QString("Booklet 'Photos' (/media/cdrom)"));
    }

    void enterAndEscapeLeaveAHostedDialogOpen() {
        auto* dialog = new TButtonsDialog(Context());
        TBaseMDIChild* host = dialog->HostIn("hosted");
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
        auto* first = new TButtonsDialog(Context());
        TBaseMDIChild* firstHost = first->HostIn("first");
        auto* second = new TButtonsDialog(Context());
        TBaseMDIChild* secondHost = second->HostIn("second");
        Client().setActiveSubWindow(secondHost);
        QCOMPARE(Client().currentSubWindow(), secondHost);

        QWidget* label = first->findChild<QLabel*>();
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(Client().currentSubWindow(), firstHost);
    }

    void hostedDialogAnswersTheCloseQuestion() {
        auto* dialog = new TButtonsDialog(Context());
        TBaseMDIChild* host = dialog->HostIn("hosted");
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

TEMBROLINE_GUI_TEST_MAIN(MdiChildTest)
#include "mdi_child_test.moc"
