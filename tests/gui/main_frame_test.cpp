#include "app/main_frame.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "app/find_field.h"
#include "app/main_win.h"
#include "app/my_app.h"
#include "app/recent_menu.h"
#include "app/recovery_offer.h"
#include "app/start_options.h"
#include "catalog/datentraeger_list.h"
#include "catalog/qt/catalog_window.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/recovery_store.h"
#include "settings/recent_catalogs.h"
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"
#include "ui/qt/app_context.h"
#include "ui/qt/base_mdi_child.h"
#include "ui/qt/command_ids.h"
#include "ui/qt/info_dialog.h"
#include "ui/qt/mdi_dialog.h"

namespace {

// Every command id of the menu and the tool bar.
const std::vector<int> kAllCommands = {100,   101,   102,   103,   104,   105,   106,   110,  111, 112,
                                       113,   120,   121,   122,   123,   130,   132,   133,  151, 152,
                                       24310, 24322, 24323, 24324, 24361, 24362, 24364, 24365};

// A child that runs Save (102) and Help (130) itself, and has Version info
// (133) in its table but disabled.
class TTestChild : public TBaseMDIChild {
public:
    using TBaseMDIChild::TBaseMDIChild;

    std::vector<int> ran;
    bool mayClose = true;

    bool CanClose() override { return mayClose; }
    CommandState QueryCommand(int id) override { return Commands().Query(*this, id); }
    bool ExecuteCommand(int id) override { return Commands().Execute(*this, id); }

private:
    void CmSave() { ran.push_back(CommandId::Save); }
    void CmHelp() { ran.push_back(CommandId::Help); }
    void CmVersion() { ran.push_back(CommandId::VersionInfo); }
    bool Never() const { return false; }
    static const CommandTable<TTestChild>& Commands() {
        static const CommandTable<TTestChild> table = {
            {CommandId::Save, &TTestChild::CmSave},
            {CommandId::Help, &TTestChild::CmHelp},
            {CommandId::VersionInfo, &TTestChild::CmVersion, &TTestChild::Never},
        };
        return table;
    }
};

// A child that takes every command and notes it.
class TRecordingChild : public TBaseMDIChild {
public:
    using TBaseMDIChild::TBaseMDIChild;
    std::vector<int> ran;
    CommandState QueryCommand(int) override { return CommandState::Enabled; }
    bool ExecuteCommand(int id) override {
        ran.push_back(id);
        return true;
    }
};

// A hosted dialog that takes Save before its child does.
class TTestDialog : public TMDIDialog {
public:
    using TMDIDialog::TMDIDialog;
    std::vector<int> ran;
    CommandState QueryCommand(int id) override {
        return id == CommandId::Save ? CommandState::Enabled : CommandState::Unhandled;
    }
    bool ExecuteCommand(int id) override {
        ran.push_back(id);
        return true;
    }
};

}  // namespace

class MainFrameTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;
    ScriptedPrompter prompter_;
    std::unique_ptr<TMyApp> app_;

    TMainFrame& Frame() { return *app_->GetFrame(); }
    TMainWin& Client() { return *app_->GetMainWin(); }
    AppContext& Context() { return app_->Context(); }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const PromptedMessage& message : prompter_.messages) texts.push_back(message.text);
        return texts;
    }
    QString IniPath() const { return config_.path() + "/tembroline/ZINDO.INI"; }

    std::set<int> EnabledCommands() {
        std::set<int> enabled;
        for (int id : kAllCommands)
            if (Frame().Action(id)->isEnabled()) enabled.insert(id);
        return enabled;
    }

    TTestChild* AddChild(const QString& title) {
        auto* child = new TTestChild(Context(), title, new QWidget);
        child->show();
        Client().setActiveSubWindow(child);
        Frame().UpdateCommandStates();
        return child;
    }

    // Answers the next dialog: notes its title, puts text into its edit 230
    // and presses its button buttonId.
    void AnswerNextDialog(int buttonId, const QString& text, QString* title) {
        auto answered = std::make_shared<bool>(false);
        prompter_.answerDialog = [=](QDialog& dialog) {
            if (*answered) return;
            *answered = true;
            *title = dialog.windowTitle();
            if (auto* edit = dialog.findChild<QLineEdit*>("ctl230")) edit->setText(text);
            dialog.findChild<QAbstractButton*>(QString("ctl%1").arg(buttonId))->click();
        };
    }

    // Answers each start-up picture with answer.
    void AnswerAboutBox(const std::function<void(TInfoDialog&)>& answer) {
        prompter_.answerDialog = [answer](QDialog& dialog) {
            auto* box = qobject_cast<TInfoDialog*>(&dialog);
            if (!box) qFatal("not the start-up picture: %s", dialog.metaObject()->className());
            answer(*box);
        };
    }

    // The section names of the settings file in file order; empty without a file.
    QStringList IniSections() const {
        QFile file(IniPath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList sections;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith('[')) sections << QString::fromLatin1(line.trimmed());
        return sections;
    }

    void CloseAllChildren() {
        for (QMdiSubWindow* child : Client().subWindowList()) {
            if (auto* test = dynamic_cast<TTestChild*>(child)) test->mayClose = true;
        }
        QVERIFY(Client().CloseChildren());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Frame().UpdateCommandStates();
    }

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdOk); };
    }

    void init() {
        prompter_.Clear();
        prompter_.answerDialog = nullptr;
        app_ = std::make_unique<TMyApp>(&prompter_);
        app_->InitMainWindow(StartOptions{false, false});
        Frame().show();
    }

    void cleanup() {
        CloseAllChildren();
        app_.reset();
    }

    // Before the about box comes up the settings are loaded; it sits over the
    // empty client area; a click closes it; and nothing is written on the way.
    void startupShowsAboutBoxOverLoadedSettingsAndWritesNothing() {
        app_.reset();
        QDir().mkpath(config_.path() + "/tembroline");
        QVERIFY(WriteProfileString("ZINDO", "BookletX", "12,5", IniPath().toLocal8Bit().constData()));
        QFile::copy(IniPath(), IniPath() + ".before");

        std::string bookletXWhenShown;
        int childrenWhenShown = -1;
        bool sawBox = false;
        bool closedByClick = false;
        AnswerAboutBox([&](TInfoDialog& box) {
            sawBox = true;
            bookletXWhenShown = Context().Sheet().BookletX;
            childrenWhenShown = Client().subWindowList().size();
            QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            closedByClick = !box.isVisible() && box.result() == QDialog::Accepted;
        });

        app_ = std::make_unique<TMyApp>(&prompter_);
        app_->InitMainWindow(StartOptions{});
        app_->ShowMainWindow();
        QTRY_VERIFY(sawBox);
        prompter_.answerDialog = nullptr;
        QVERIFY(closedByClick);
        QCOMPARE(bookletXWhenShown, std::string("12.5"));
        QCOMPARE(childrenWhenShown, 0);
        QVERIFY(Frame().isMaximized());

        QVERIFY(Frame().DispatchCommand(CommandId::Exit));
        QVERIFY(!Frame().isVisible());
        QFile ini(IniPath()), before(IniPath() + ".before");
        QVERIFY(ini.open(QIODevice::ReadOnly) && before.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll(), before.readAll());
        QFile::remove(IniPath());
        QFile::remove(IniPath() + ".before");
    }

    // The start-up picture comes after the command line's catalogues are
    // open, and not at all when one of them had something to say (a message
    // box runs its own event loop, as the scripted answer does here).
    void startupPictureFollowsTheCatalogsMessages_data() {
        QTest::addColumn<bool>("readable");
        QTest::newRow("readable catalogue") << true;
        QTest::newRow("unreadable catalogue") << false;
    }

    void startupPictureFollowsTheCatalogsMessages() {
        QFETCH(bool, readable);
        app_.reset();
        const QString path = config_.path() + "/start.cat";
        QFile::remove(path);
        if (readable) {
            QCOMPARE(TDatentraegerList().Save(path.toStdString()), 0);
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        int boxes = 0, childrenWhenShown = -1;
        bool boxDuringMessage = false;
        AnswerAboutBox([&](TInfoDialog& box) {
            ++boxes;
            childrenWhenShown = Client().subWindowList().size();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        prompter_.Clear();
        prompter_.answerMessage = [&](const PromptedMessage&) {
            QTest::qWait(100);
            boxDuringMessage = boxDuringMessage || boxes > 0;
            return int(IdOk);
        };
        app_ = std::make_unique<TMyApp>(&prompter_);
        app_->InitMainWindow(StartOptions{});
        app_->ShowMainWindow();
        app_->OpenCatalogs({path.toStdString()});
        QTest::qWait(200);
        prompter_.answerDialog = nullptr;
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdOk); };
        QCOMPARE(Messages().size(), readable ? size_t(0) : size_t(1));
        QVERIFY(!boxDuringMessage);
        QCOMPARE(boxes, readable ? 1 : 0);
        if (readable) QCOMPARE(childrenWhenShown, 1);
        if (!readable) QVERIFY(QDir().rmdir(path));
    }

    // A settings file that exists but cannot be read (a folder in its place,
    // too large, UTF-16, binary) is reported once, when the program starts,
    // which then runs with its own defaults and leaves the file as it is.
    void unreadableSettingsFileIsReportedAtStartUp_data() {
        QTest::addColumn<QByteArray>("content");  // empty: a folder in its place
        QTest::addColumn<qint64>("size");         // grown to this size with NUL bytes
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << QByteArray() << qint64(0) << "not a regular file";
        QTest::newRow("too large") << QByteArray("[ZINDO]\r\nBookletX=1.0\r\n") << qint64(5 << 20)
                                   << "larger than 4 MB, too large for a settings file";
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE[\0Z\0I\0N\0D\0O\0]\0\r\0\n\0", 20) << qint64(0)
                                << "UTF-16 text, not a Windows-1252 settings file";
        QTest::newRow("binary") << QByteArray("[ZINDO]\r\nBookletX=1.0\0\x7F\x45LF", 27) << qint64(0)
                                << "binary content (NUL bytes), not a settings file";
    }

    void unreadableSettingsFileIsReportedAtStartUp() {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(QString, reason);
        app_.reset();
        QFile::remove(IniPath());
        if (content.isEmpty()) {
            QVERIFY(QDir().mkpath(IniPath()));
        } else {
            QDir().mkpath(config_.path() + "/tembroline");
            QFile file(IniPath());
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
            if (size) QVERIFY(file.resize(size));
        }
        prompter_.Clear();
        app_ = std::make_unique<TMyApp>(&prompter_);
        app_->InitMainWindow(StartOptions{false, false});
        QCOMPARE(Messages(),
                 std::vector<std::string>{"The settings could not be read. The program works with its "
                                          "own defaults and leaves the file as it is.\n\n" +
                                          IniPath().toStdString() + ": " + reason.toStdString()});
        QCOMPARE(std::string(Context().Sheet().BookletX), std::string("17.0"));
        QCOMPARE(std::string(Context().Defaults().BookletFormat.Spalten), std::string("3"));
        if (content.isEmpty()) {
            QVERIFY(QDir().rmdir(IniPath()));
            return;
        }
        // A confirmed form setup does not write over it.
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
        QString title;
        AnswerNextDialog(1, "-3", &title);
        QVERIFY(Frame().DispatchCommand(CommandId::FormSetup));
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdOk); };
        QFile file(IniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray now = file.readAll();
        QCOMPARE(now.left(content.size()), content);
        QCOMPARE(now.size(), size ? size : content.size());
        QFile::remove(IniPath());
    }

    // A settings file without settings text is replaced only after the user
    // agreed, asked when a dialog's settings are to be saved.
    void settingsFileWithoutTextIsReplacedOnlyWhenAgreed() {
        app_.reset();
        QDir().mkpath(config_.path() + "/tembroline");
        const QByteArray binary("\0\x01\x02[ZINDO]", 10);
        {
            QFile file(IniPath());
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(binary) == binary.size());
        }
        app_ = std::make_unique<TMyApp>(&prompter_);
        app_->InitMainWindow(StartOptions{false, false});
        const std::string question =
            "The settings file holds no settings that could be read. Replace it with "
            "the settings just confirmed?\n\n" +
            IniPath().toStdString() + ": binary content (NUL bytes), not a settings file";
        int answer = IdNo;
        prompter_.answerMessage = [&answer](const PromptedMessage&) { return answer; };
        for (int round = 0; round < 2; ++round) {
            prompter_.Clear();
            QString title;
            AnswerNextDialog(1, "-3", &title);
            QVERIFY(Frame().DispatchCommand(CommandId::FormSetup));
            QCOMPARE(Messages(), std::vector<std::string>{question});
            QCOMPARE(prompter_.messages[0].flags,
                     unsigned(MessageBoxFlags::YesNo | MessageBoxFlags::IconQuestion));
            QFile file(IniPath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            if (round == 0) QCOMPARE(file.readAll(), binary);
            answer = IdYes;
        }
        QCOMPARE(IniSections(), QStringList{"[ZINDO]"});
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdOk); };
        QFile::remove(IniPath());
    }

    // The copies an earlier run kept are offered once each: a cut-off save's
    // copy is restored over its file (one the file already equals goes without
    // a word), an unsaved catalogue opens under its own name; No drops a copy,
    // Cancel keeps it for the next start.
    void keptCopiesAreOfferedAtStartUp() {
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        const std::string folder = data.path().toStdString();
        const std::string torn = folder + "/torn.cat", done = folder + "/done.cat",
                          unsaved = folder + "/u.cat";
        const std::string full =
            "Tembroline1.1\r\nNew\x01"
            "d\x01"
            "20000101\x01"
            "1\x01"
            "2\x01"
            "1\r\n"
            "EndOfSection\r\nEndOfSection\r\n";
        auto write = [](const std::string& path, const std::string& text) {
            QFile file(QString::fromStdString(path));
            return file.open(QIODevice::WriteOnly) &&
                   file.write(text.data(), qint64(text.size())) == qint64(text.size());
        };
        auto read = [](const std::string& path) {
            QFile file(QString::fromStdString(path));
            return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
        };
        QVERIFY(write(torn, full.substr(0, 20) + std::string(8, '\0')));
        QVERIFY(write(done, full));
        QVERIFY(write(unsaved, "Tembroline1.1\r\nEndOfSection\r\n"));
        RecoveryStore::Copy copy;
        std::string problem;
        using Reason = RecoveryStore::Reason;
        QVERIFY(RecoveryStore::Keep(Reason::InPlaceSave, torn, full.data(), full.size(), copy, problem));
        QVERIFY(RecoveryStore::Keep(Reason::InPlaceSave, done, full.data(), full.size(), copy, problem));
        QVERIFY(RecoveryStore::Keep(Reason::Unsaved, unsaved, full.data(), full.size(), copy, problem));

        // Cancel keeps both copies that are asked about.
        prompter_.Clear();
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdCancel); };
        QVERIFY(RecoveryOffer::OfferKeptCopies(Context(), &Frame()));
        QCOMPARE(prompter_.messages.size(), size_t(2));
        QVERIFY(prompter_.messages[0].text.find("Saving '" + torn + "' was cut off") == 0);
        QVERIFY(prompter_.messages[1].text.find("Catalog '" + unsaved + "' had unsaved changes") == 0);
        QCOMPARE(RecoveryStore::List().size(), size_t(2));
        QCOMPARE(read(torn).size(), size_t(28));

        // Yes restores the torn file and opens the unsaved catalogue as the file's, unsaved.
        prompter_.Clear();
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdYes); };
        QVERIFY(RecoveryOffer::OfferKeptCopies(Context(), &Frame()));
        QCOMPARE(prompter_.messages.size(), size_t(2));
        QCOMPARE(read(torn), full);
        QVERIFY(RecoveryStore::List().empty());
        auto* window = qobject_cast<TCatalogWindow*>(Client().activeSubWindow());
        QVERIFY(window);
        QCOMPARE(window->FileName(), unsaved);
        QVERIFY(window->Document().CountsAsModified());
        QCOMPARE(window->Document().Catalog().Count(), 1);
        QVERIFY(!RecoveryOffer::OfferKeptCopies(Context(), &Frame()));
        window->Document().SaveTo(unsaved);
        qunsetenv("XDG_DATA_HOME");
    }

    void programRunWritesNoSettingsFile() {
        QString program = QCoreApplication::applicationDirPath() + "/tembroline";
        if (!QFile::exists(program)) QSKIP("program not built");
        QTemporaryDir home;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TEMBROLINE_QUIT_AFTER_FIRST_PAINT", "1");
        process.setProcessEnvironment(env);
        process.start(program, {});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(!QFile::exists(home.path() + "/tembroline/ZINDO.INI"));
    }

    // Started minimised, the start-up picture waits for the frame to come up.
    void startedMinimisedShowsTheAboutBoxWhenRestored() {
        app_.reset();
        bool sawBox = false, frameMinimizedThen = true;
        bool closedByKey = false;
        AnswerAboutBox([&](TInfoDialog& box) {
            sawBox = true;
            frameMinimizedThen = Frame().isMinimized();
            QTest::keyClick(&box, Qt::Key_Return);
            closedByKey = !box.isVisible() && box.result() == QDialog::Accepted;
        });
        app_ = std::make_unique<TMyApp>(&prompter_);
        app_->InitMainWindow(StartOptions{true, true});
        app_->ShowMainWindow();
        QTest::qWait(100);
        QVERIFY(Frame().isMinimized());
        QVERIFY(!sawBox);

        Frame().showNormal();
        QTRY_VERIFY(sawBox);
        prompter_.answerDialog = nullptr;
        QVERIFY(closedByKey);
        QVERIFY(!frameMinimizedThen);
    }

    void commandLineOptionsAndCatalogs_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<QStringList>("catalogs");
        const QString cwd = QDir::currentPath();
        QTest::newRow("nothing") << QStringList() << int(CommandLine::Run) << false << QStringList();
        QTest::newRow("minimised with catalogues")
            << QStringList{"a.cat", "--minimized", "/data/b.cat"} << int(CommandLine::Run) << true
            << QStringList{cwd + "/a.cat", "/data/b.cat"};
        QTest::newRow("help") << QStringList{"x.cat", "--help"} << int(CommandLine::Help) << false
                              << QStringList{cwd + "/x.cat"};
        QTest::newRow("short help") << QStringList{"-h"} << int(CommandLine::Help) << false << QStringList();
        QTest::newRow("unknown option")
            << QStringList{"--minimised"} << int(CommandLine::Error) << false << QStringList();
        QTest::newRow("after --, a catalogue")
            << QStringList{"--", "-h", "--minimized"} << int(CommandLine::Run) << false
            << QStringList{cwd + "/-h", cwd + "/--minimized"};
    }

    void commandLineOptionsAndCatalogs() {
        QFETCH(QStringList, args);
        QFETCH(int, result);
        QFETCH(bool, minimized);
        QFETCH(QStringList, catalogs);
        std::vector<std::string> arguments;
        for (const QString& arg : args) arguments.push_back(arg.toStdString());
        StartOptions options;
        std::vector<std::string> paths;
        std::string problem;
        QCOMPARE(int(ParseCommandLine(arguments, &options, &paths, &problem)), result);
        QCOMPARE(problem.empty(), result != int(CommandLine::Error));
        if (result == int(CommandLine::Help)) return;
        QCOMPARE(options.minimized, minimized);
        QStringList seen;
        for (const std::string& path : paths) seen << QString::fromStdString(path);
        if (result == int(CommandLine::Run)) QCOMPARE(seen, catalogs);
    }

    // --help answers without a display and starts nothing.
    void helpPrintsTheUsageAndExits() {
        QString program = QCoreApplication::applicationDirPath() + "/tembroline";
        if (!QFile::exists(program)) QSKIP("program not built");
        QTemporaryDir home;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("XDG_CONFIG_HOME", home.path());
        process.setProcessEnvironment(env);
        process.start(program, {"--help"});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 0);
        const QString usage = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(usage.startsWith("usage: tembroline [--minimized]"), qPrintable(usage));
        QVERIFY(usage.contains("CATALOG.cat"));
        QVERIFY(!QFile::exists(home.path() + "/tembroline"));
    }

    void startedMinimisedStaysMinimised() {
        app_.reset();
        app_ = std::make_unique<TMyApp>(&prompter_);
        app_->InitMainWindow(StartOptions{true, false});
        app_->ShowMainWindow();
        QVERIFY(Frame().isMinimized());
    }

    void onlyTodaysFrameCommandsAreEnabledWithoutChildren() {
        const std::set<int> expected = {100, 101, 104, 121, 122, 123, 130, 132, 133, 151, 152, 24310};
        QCOMPARE(EnabledCommands(), expected);
    }

    void menuShowsEveryItemInOrder() {
        // Without recent catalogues (earlier tests opened some), the File menu is as specified.
        while (!Context().Recent()->Paths().empty())
            Context().Recent()->Remove(Context().Recent()->Paths()[0]);
        Frame().RecentMenu()->Refresh();
        const std::vector<std::vector<QString>> expected = {
            {"CD-&Booklet...", "CD-&Inlay...", "", "&New catalog", "&Open...", "&Save", "Save &as...", "",
             "&Form setup...", "Pa&ge setup...", "Print Pre&view...", "&Print...", "", "&Exit"},
            {"&New disc...", "&Open disc", "&Rename disc...", "Re&move disc...", "&Update disc...", "",
             "&Cut\tStrg+X", "Cop&y\tStrg+C", "&Paste\tStrg+V"},
            {"&Search...", "", "&Booklet properties...", "&Inlay properties..."},
            {"&Cascade\tUmschalt+F4", "&Tile\tUmschalt+F5", "Arrange &icons", "Close &all"},
            {"&Help\tF1", "", "&Version info...", "&About Tembroline..."},
        };
        const QStringList titles = {"&File", "&Edit", "E&xtras", "&Window", "&Help"};
        QList<QAction*> popups = Frame().menuBar()->actions();
        QCOMPARE(popups.size(), titles.size());
        for (int p = 0; p < popups.size(); ++p) {
            QCOMPARE(popups[p]->text(), titles[p]);
            std::vector<QString> items;
            for (QAction* item : popups[p]->menu()->actions())
                items.push_back(item->isSeparator() ? "" : item->text());
            QCOMPARE(items, expected[p]);
        }
        QCOMPARE(Frame().Action(CommandId::Cascade)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F4));
        QCOMPARE(Frame().Action(CommandId::Tile)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F5));
        QVERIFY(Frame().Action(CommandId::Help)->shortcut().isEmpty());
        QCOMPARE(Frame().windowTitle(), QString("Tembroline 1.2"));
    }

    void hintsOfTheCommandsInTheStatusBar() {
        const std::map<int, QString> hints = {
            {100, "Create new catalog"},
            {101, "Open catalog"},
            {102, "Save catalog"},
            {103, "Save catalog in a new file"},
            {104, "Setup printer and page properties"},
            {105, "Show print preview"},
            {106, "Print"},
            {110, "Read disc-/directory structure and add it to the catalog"},
            {111, "View data structure of selected catalog entry"},
            {112, "Edit name and description of selected catalog entry"},
            {113, "Remove selected catalog entry"},
            {120, "Search for files and directories in catalog"},
            {121, "Create booklet for CD-jewelbox"},
            {122, "Create inlay for CD-jewelbox"},
            {123, "Edit program properties"},
            {130, "Open Help"},
            {132, "View program information"},
            {140, "First page"},
            {141, "Previous page"},
            {142, "Next page"},
            {143, "Last page"},
            {144, "Zoom in"},
            {145, "Zoom out"},
            {150, "Close page view"},
            {24310, "Exit program"},
            {24322, "Cut and copy to clipboard"},
            {24323, "Copy to clipboard"},
            {24324, "Paste from clipboard"},
            {24361, "Cascade windows"},
            {24362, "Tile windows"},
            {24364, "Arrange icons"},
            {24365, "Close all windows"},
        };
        for (const auto& [id, hint] : hints) QCOMPARE(Frame().Action(id)->statusTip(), hint);
    }

    // Form setup and the two properties dialogs edit TMainWin's records and
    // write them only on OK, each kind under its own sections.
    void dialogCommandsWriteTheirSectionsOnlyOnOk_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("sections");
        const QStringList zindo = {"[ZINDO]"};
        const QStringList inlay = {"[INLAY]", "[INLAY_TITLE]", "[INLAY_TITLE2]", "[INLAY_FOOTER]",
                                   "[INLAY_STRUCTURE]"};
        const QStringList booklet = {"[BOOKLET]", "[BOOKLET_TITLE]", "[BOOKLET_TITLE2]", "[BOOKLET_FOOTER]",
                                     "[BOOKLET_STRUCTURE]"};
        QTest::newRow("form setup, OK") << 123 << 1 << "Properties" << zindo;
        QTest::newRow("form setup, Cancel") << 123 << 2 << "Properties" << QStringList();
        QTest::newRow("inlay properties, OK") << 151 << 1 << "Default settings inlays" << inlay;
        QTest::newRow("inlay properties, Cancel") << 151 << 2 << "Default settings inlays" << QStringList();
        QTest::newRow("booklet properties, OK") << 152 << 1 << "Default settings booklets" << booklet;
        QTest::newRow("booklet properties, Cancel")
            << 152 << 2 << "Default settings booklets" << QStringList();
    }

    void dialogCommandsWriteTheirSectionsOnlyOnOk() {
        QFETCH(int, command);
        QFETCH(int, button);
        QFETCH(QString, title);
        QFETCH(QStringList, sections);
        QFile::remove(IniPath());
        const LabelDefaults before = Context().Defaults();
        QString seenTitle;
        AnswerNextDialog(button, command == 123 ? "-3" : "Typed", &seenTitle);
        QVERIFY(Frame().DispatchCommand(command));
        QCOMPARE(seenTitle, title);
        QCOMPARE(IniSections(), sections);

        const bool ok = button == 1;
        const LabelDefaults& after = Context().Defaults();
        auto titleOf = [](const STPrintDefault& format) { return std::string(format.Titel); };
        QCOMPARE(titleOf(after.InlayFormat), ok && command == 151 ? "Typed" : titleOf(before.InlayFormat));
        QCOMPARE(titleOf(after.BookletFormat),
                 ok && command == 152 ? "Typed" : titleOf(before.BookletFormat));
        QCOMPARE(std::string(Context().Sheet().BookletX),
                 std::string(ok && command == 123 ? "-3.0" : "17.0"));
        QFile::remove(IniPath());
    }

    // A settings file that cannot be replaced is reported; the new values stay
    // in effect for the run.
    void unwritableSettingsFileIsReported_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("form setup") << 123;
        QTest::newRow("inlay properties") << 151;
        QTest::newRow("booklet properties") << 152;
    }

    void unwritableSettingsFileIsReported() {
        QFETCH(int, command);
        QFile::remove(IniPath());
        QVERIFY(QDir().mkpath(IniPath()));  // a folder where the file should be: the rename fails
        prompter_.Clear();
        QString title;
        AnswerNextDialog(1, command == 123 ? "-3" : "Typed", &title);
        QVERIFY(Frame().DispatchCommand(command));
        QVERIFY(QDir().rmdir(IniPath()));
        QCOMPARE(Messages(), std::vector<std::string>{"Unable to save file !\n\n" + IniPath().toStdString() +
                                                      ": not a regular file"});
        if (command == 123) QCOMPARE(std::string(Context().Sheet().BookletX), std::string("-3.0"));
        if (command == 151)
            QCOMPARE(std::string(Context().Defaults().InlayFormat.Titel), std::string("Typed"));
        if (command == 152)
            QCOMPARE(std::string(Context().Defaults().BookletFormat.Titel), std::string("Typed"));
    }

    void versionInfoShowsTheVersionBox() {
        QVERIFY(Frame().DispatchCommand(CommandId::VersionInfo));
        QCOMPARE(prompter_.messages.size(), size_t(1));
        const PromptedMessage& box = prompter_.messages[0];
        QCOMPARE(box.caption, std::string("Info about Tembroline"));
        QCOMPARE(box.text.rfind("Tembroline 1.2\n\nVersion 1.2-0.03e\n\n\n", 0), size_t(0));
        QCOMPARE(box.flags, unsigned(MessageBoxFlags::Ok | MessageBoxFlags::IconInformation));
    }

    void toolBarHasTheButtonsInOrderWithSixPixelGaps() {
        std::vector<int> seen;  // command id, or 0 for a gap
        for (QAction* action : Frame().ControlBar()->actions()) {
            QWidget* widget = Frame().ControlBar()->widgetForAction(action);
            if (widget == Frame().FindField()) {
                seen.push_back(-1);
                continue;
            }
            bool gap = widget && !qobject_cast<QAbstractButton*>(widget);
            if (gap) {
                QCOMPARE(widget->width(), 6);
                seen.push_back(0);
                continue;
            }
            for (int id : kAllCommands)
                if (Frame().Action(id) == action) seen.push_back(id);
        }
        const std::vector<int> expected = {121, 122, 0,     100,   101,   102, 0,   110, 111, 113, 0, 105,
                                           106, 0,   24322, 24323, 24324, 0,   120, 0,   130, 0,   -1};
        QCOMPARE(seen, expected);
    }

    // Every button of the tool bar and every field of the status bar has a
    // name for assistive technology, also the empty lock indicators.
    void toolBarAndStatusBarControlsAreNamed() {
        QStringList unnamed;
        auto check = [&](QWidget* parent) {
            for (QWidget* widget : parent->findChildren<QWidget*>()) {
                if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QLabel*>(widget)) continue;
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
                if (!accessible || accessible->text(QAccessible::Name).isEmpty())
                    unnamed << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                                   widget->objectName();
            }
        };
        check(Frame().ControlBar());
        check(Frame().statusBar());
        QCOMPARE(unnamed, QStringList());
        QStringList indicators;
        for (QLabel* label : Frame().statusBar()->findChildren<QLabel*>())
            indicators << label->accessibleName();
        QCOMPARE(indicators, (QStringList{"Caps Lock off", "Num Lock off", "Overtype off"}));
    }

    // The lock indicators say their state in their names.
    void lockIndicatorsNameTheirState() {
        auto names = [this] {
            QStringList names;
            for (QLabel* label : Frame().statusBar()->findChildren<QLabel*>())
                names << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            return names;
        };
        quint64 time = 1000;
        auto release = [&](Qt::Key key) {
            QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
            event.setTimestamp(++time);
            QApplication::sendEvent(&Frame(), &event);
        };
        release(Qt::Key_CapsLock);
        release(Qt::Key_Insert);
        QCOMPARE(names(), (QStringList{"Caps Lock on", "Num Lock off", "Overtype on"}));
        release(Qt::Key_CapsLock);
        QCOMPARE(names(), (QStringList{"Caps Lock off", "Num Lock off", "Overtype on"}));
        release(Qt::Key_Insert);
    }

    // What the status bar says is its accessible text (the change is
    // announced too, which needs a platform with accessibility).
    void statusMessagesReachScreenReaders() {
        QStatusBar* bar = Frame().statusBar();
        bar->showMessage(QStringLiteral("12 entries found"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
        QCOMPARE(accessible->role(), QAccessible::StatusBar);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Status bar"));
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("12 entries found"));
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("12 entries found"));
        bar->clearMessage();
        QCOMPARE(text->characterCount(), 0);
    }

    // The first target that knows a command decides: hosted dialog, child,
    // TMainWin, frame.
    void commandsGoToTheActiveChildFirst() {
        Frame().DispatchCommand(CommandId::Help);
        QCOMPARE(prompter_.helpContexts, std::vector<int>{0});  // TMainWin: the contents

        TTestChild* child = AddChild("one");
        QVERIFY(Frame().Action(CommandId::Save)->isEnabled());
        QVERIFY(Frame().DispatchCommand(CommandId::Help));
        QVERIFY(Frame().DispatchCommand(CommandId::Save));
        QCOMPARE(child->ran, (std::vector<int>{CommandId::Help, CommandId::Save}));
        QCOMPARE(prompter_.helpContexts.size(), size_t(1));

        // The child's enabler disables a command TMainWin would run.
        QVERIFY(!Frame().Action(CommandId::VersionInfo)->isEnabled());
        QVERIFY(!Frame().DispatchCommand(CommandId::VersionInfo));
        QVERIFY(prompter_.messages.empty());
        QCOMPARE(child->ran.size(), size_t(2));

        // A command the child does not know goes on to TMainWin.
        bool pageSetupRan = false;
        prompter_.answerPageSetup = [&](QPrinter& printer) {
            pageSetupRan = &printer == &Context().Printer();
            return false;
        };
        QVERIFY(Frame().DispatchCommand(CommandId::PageSetup));
        prompter_.answerPageSetup = nullptr;
        QVERIFY(pageSetupRan);
        auto* dialog = new TTestDialog(Context());
        TBaseMDIChild* host = dialog->HostIn("dialog");
        Client().setActiveSubWindow(host);
        QVERIFY(Frame().DispatchCommand(CommandId::Save));
        QCOMPARE(dialog->ran, std::vector<int>{CommandId::Save});
        QCOMPARE(child->ran.size(), size_t(2));

        CloseAllChildren();
        QVERIFY(!Frame().Action(CommandId::Save)->isEnabled());
        QVERIFY(Frame().Action(CommandId::VersionInfo)->isEnabled());
        QVERIFY(Frame().DispatchCommand(CommandId::VersionInfo));
        QCOMPARE(prompter_.messages.size(), size_t(1));
    }

    void toolBarButtonFollowsItsMenuItem() {
        QAction* save = Frame().Action(CommandId::Save);
        QWidget* button = Frame().ControlBar()->widgetForAction(save);
        QVERIFY(button);
        QVERIFY(!button->isEnabled());
        AddChild("one");
        QVERIFY(save->isEnabled());
        QVERIFY(button->isEnabled());
        CloseAllChildren();
        QVERIFY(!button->isEnabled());
    }

    void windowMenuIsEnabledOnlyWithChildren() {
        const std::vector<int> window = {CommandId::Cascade, CommandId::Tile, CommandId::ArrangeIcons,
                                         CommandId::CloseAll};
        for (int id : window) QVERIFY(!Frame().Action(id)->isEnabled());
        AddChild("one");
        AddChild("two");
        for (int id : window) QVERIFY(Frame().Action(id)->isEnabled());
        QVERIFY(Frame().DispatchCommand(CommandId::CloseAll));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Client().subWindowList().isEmpty());
        for (int id : window) QVERIFY(!Frame().Action(id)->isEnabled());
    }

    // Opening the Window menu lists the children, the active one checked, and
    // choosing an entry activates that child.
    void windowMenuListsTheOpenChildren() {
        TTestChild* first = AddChild("first");
        AddChild("A&B");
        QMenu* window = Frame().menuBar()->actions()[3]->menu();
        emit window->aboutToShow();
        QStringList listed;
        QAction* firstEntry = nullptr;
        for (QAction* item : window->actions()) {
            if (!item->isCheckable()) continue;
            listed << item->text();
            if (item->text().endsWith("first")) firstEntry = item;
            QCOMPARE(item->isChecked(), item->text().endsWith("A&&B"));
        }
        QCOMPARE(listed, QStringList({"&1 first", "&2 A&&B"}));
        QVERIFY(firstEntry);
        firstEntry->trigger();
        QCOMPARE(Client().activeSubWindow(), first);
        emit window->aboutToShow();  // the list is rebuilt, not appended to
        int entries = 0;
        for (QAction* item : window->actions()) entries += item->isCheckable() ? 1 : 0;
        QCOMPARE(entries, 2);
    }

    // The standard keys reach their commands through the route, beside the
    // menu's own texts.
    void standardKeysSendTheirCommands_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<int>("command");
        QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N) << int(CommandId::NewCatalog);
        QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << int(CommandId::Open);
        QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << int(CommandId::Save);
        QTest::newRow("Ctrl+P") << QKeySequence(Qt::CTRL | Qt::Key_P) << int(CommandId::Print);
        QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q) << int(CommandId::Exit);
        QTest::newRow("F2") << QKeySequence(Qt::Key_F2) << int(CommandId::RenameDisc);
        QTest::newRow("Delete") << QKeySequence(Qt::Key_Delete) << int(CommandId::RemoveDisc);
        QTest::newRow("Shift+F4") << QKeySequence(Qt::SHIFT | Qt::Key_F4) << int(CommandId::Cascade);
    }

    void standardKeysSendTheirCommands() {
        QFETCH(QKeySequence, key);
        QFETCH(int, command);
        auto* child = new TRecordingChild(Context(), "recording", new QWidget);
        child->show();
        Client().setActiveSubWindow(child);
        Frame().UpdateCommandStates();
        QApplication::setActiveWindow(&Frame());
        QVERIFY(QTest::qWaitForWindowActive(&Frame()));
        QTest::keySequence(&Frame(), key);
        QCOMPARE(child->ran, std::vector<int>{command});
    }

    // Ctrl+F6 and Ctrl+Shift+F6 go round the children, Ctrl+F4 closes the
    // active one (asking it, as Ctrl+W does).
    void windowKeysActivateAndCloseChildren() {
        TTestChild* first = AddChild("first");
        TTestChild* second = AddChild("second");
        TTestChild* third = AddChild("third");
        QApplication::setActiveWindow(&Frame());
        QVERIFY(QTest::qWaitForWindowActive(&Frame()));
        QTest::keySequence(&Frame(), QKeySequence(Qt::CTRL | Qt::Key_F6));
        QCOMPARE(Client().activeSubWindow(), first);
        QTest::keySequence(&Frame(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6));
        QCOMPARE(Client().activeSubWindow(), third);
        QTest::keySequence(&Frame(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6));
        QCOMPARE(Client().activeSubWindow(), second);

        second->mayClose = false;
        QTest::keySequence(&Frame(), QKeySequence(Qt::CTRL | Qt::Key_F4));
        QVERIFY(second->isVisible());
        second->mayClose = true;
        QPointer<TTestChild> closing(second);
        QTest::keySequence(&Frame(), QKeySequence(Qt::CTRL | Qt::Key_F4));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closing);
        QCOMPARE(Client().subWindowList().size(), 2);
    }

    void frameCloseIsRefusedWhenOneChildRefuses() {
        TTestChild* agrees = AddChild("agrees");
        TTestChild* refuses = AddChild("refuses");
        refuses->mayClose = false;
        QVERIFY(!Frame().close());
        QVERIFY(Frame().isVisible());
        QCOMPARE(Client().subWindowList().size(), 2);
        QVERIFY(agrees->isVisible());
        Frame().DispatchCommand(CommandId::CloseAll);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Client().subWindowList().size(), 2);

        refuses->mayClose = true;
        QVERIFY(Frame().close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Client().subWindowList().isEmpty());
    }
};

TEMBROLINE_GUI_TEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
