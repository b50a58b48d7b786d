#include "catalog/qt/catalog_window.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QUrl>
#include <QtTest>

#include "app/main_frame.h"
#include "app/main_win.h"
#include "app/my_app.h"
#include "catalog/datentraeger_list.h"
#include "catalog/locked_catalog_save.h"
#include "catalog/qt/disc_dialog.h"
#include "catalog/qt/dt_neu_dialog.h"
#include "catalog/qt/quick_label.h"
#include "catalog/qt/scan_status_line.h"
#include "catalog/qt/struct_window.h"
#include "label/qt/label_dialog.h"
#include "platform/message_box.h"
#include "platform/winstr.h"
#include "render/qt/preview_window.h"
#include "tests/gui/dialog_test_support.h"
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"
#include "ui/qt/app_context.h"
#include "ui/qt/command_ids.h"

namespace {

struct DiscLine {
    const char* name;
    const char* used;
    const char* free;
};

SDatentraegerData Disc(const DiscLine& line) {
    SDatentraegerData d;
    d.SetName(line.name);
    d.SetDescription("described");
    d.SetDate("19971103");
    d.SetUsed(line.used);
    d.SetFree(line.free);
    d.SetId("no_id");
    d.Entries = std::make_shared<EntryList>();
    d.Entries->Add(
        "0\x01"
        "0\x01readme.txt\x01"
        "1\x01"
        "19971101\x01"
        "090000\x01");
    return d;
}

// Answers the disc dialogs as they are run, one action per dialog, while it
// lives; an action returns true to press OK, false for Cancel.
class DiscDialogScript {
public:
    DiscDialogScript(ScriptedPrompter& prompter, std::deque<std::function<bool(TDiscDialog&)>> actions)
        : prompter_(prompter), actions_(std::move(actions)) {
        prompter_.answerDialog = [this](QDialog& shown) {
            auto* dialog = qobject_cast<TDiscDialog*>(&shown);
            if (!dialog || actions_.empty()) return;
            names.push_back(dialog->NameEdit()->text());
            auto action = std::move(actions_.front());
            actions_.pop_front();
            ++answered;
            if (action(*dialog))
                dialog->accept();
            else
                dialog->reject();
        };
    }
    ~DiscDialogScript() { prompter_.answerDialog = nullptr; }
    DiscDialogScript(const DiscDialogScript&) = delete;
    DiscDialogScript& operator=(const DiscDialogScript&) = delete;

    int answered = 0;
    std::vector<QString> names;  // the name each dialog came up with

private:
    ScriptedPrompter& prompter_;
    std::deque<std::function<bool(TDiscDialog&)>> actions_;
};

std::function<bool(TDiscDialog&)> Type(const QString& name) {
    return [name](TDiscDialog& dialog) {
        dialog.NameEdit()->setText(name);
        return true;
    };
}

}  // namespace

class CatalogWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    ScriptedPrompter prompter_;
    std::unique_ptr<TMyApp> app_;

    AppContext& Context() { return app_->Context(); }
    TMainWin& Client() { return *app_->GetMainWin(); }
    std::string Path(const char* name) { return dir_.path().toStdString() + "/" + name; }

    std::string WriteCatalog(const char* name, const std::vector<DiscLine>& discs) {
        TDatentraegerList list;
        for (const DiscLine& d : discs) list.AddDisc(Disc(d));
        std::string path = Path(name);
        if (list.Save(path) != 0) qFatal("cannot write %s", path.c_str());
        return path;
    }

    static QStringList Column(TCatalogWindow& window, int column) {
        QStringList texts;
        QAbstractItemModel* model = window.List()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column - 1).data().toString();
        return texts;
    }

    static void ClickHeader(TCatalogWindow& window, int column) {
        QHeaderView* header = window.List()->header();
        int section = column - 1;
        QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                  header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    TCatalogWindow* OpenShown(const std::string& path) { return TCatalogWindow::OpenFile(Context(), path); }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const PromptedMessage& m : prompter_.messages) texts.push_back(m.text);
        return texts;
    }

    // Answers the folder chooser with folder and the save chooser with saveAs.
    void AnswerChoosers(const std::string& folder, const std::string& saveAs = std::string()) {
        prompter_.answerChooser = [folder, saveAs](ChooserKind kind, const FileChooserRequest&,
                                                   std::string* path) {
            *path = kind == ChooserKind::Folder || kind == ChooserKind::FolderOrImage ? folder : saveAs;
            return path->empty() ? ChooserResult::Cancel : ChooserResult::Ok;
        };
    }

    // Runs Search on window with text typed into the search dialog.
    bool SearchFor(TCatalogWindow& window, const QString& text) {
        bool asked = false;
        prompter_.answerDialog = [&](QDialog& dialog) {
            auto* box = dialog.findChild<QComboBox*>();
            if (!box) qFatal("no search dialog");
            asked = true;
            box->setEditText(text);
            dialog.accept();
        };
        const bool executed = window.ExecuteCommand(CommandId::Search);
        prompter_.answerDialog = nullptr;
        if (!asked) qFatal("no search dialog");
        return executed;
    }

    std::string MakeFolder(const char* name, int files) {
        std::string folder = Path(name);
        std::filesystem::create_directories(folder);
        for (int i = 0; i < files; ++i) std::ofstream(folder + "/file" + std::to_string(i) + ".txt") << i;
        return folder;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
        TDTNeuDialog::SetVolumeLabelReader([](const std::string&) { return std::string(); });
        TCatalogWindow::SetMediaReader([] { return std::vector<MountedMedium>(); });
    }

    void init() {
        prompter_ = ScriptedPrompter();
        app_ = std::make_unique<TMyApp>(&prompter_);
        app_->InitMainWindow(StartOptions{false, false});
        app_->GetFrame()->resize(900, 700);
        app_->GetFrame()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app_->GetFrame()));
    }

    void cleanup() {
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
        Client().CloseChildren();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app_.reset();
    }

    // Save and Save as follow the changes; after New disc and Save nothing is
    // asked on closing.
    void saveCommandsFollowTheChanges() {
        QVERIFY(app_->GetFrame()->DispatchCommand(CommandId::NewCatalog));
        auto* window = qobject_cast<TCatalogWindow*>(Client().activeSubWindow());
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Catalog: new.cat"));
        QCOMPARE(window->QueryCommand(CommandId::Save), CommandState::Disabled);
        QCOMPARE(window->QueryCommand(CommandId::SaveAs), CommandState::Disabled);
        QCOMPARE(window->QueryCommand(CommandId::OpenDisc), CommandState::Disabled);
        QCOMPARE(window->QueryCommand(CommandId::NewDisc), CommandState::Enabled);

        std::string folder = MakeFolder("photos", 3);
        std::string saved = Path("saved.cat");
        AnswerChoosers(folder, saved);
        DiscDialogScript script(prompter_, {Type(QStringLiteral("Photos"))});
        QVERIFY(window->ExecuteCommand(CommandId::NewDisc));
        QCOMPARE(script.answered, 1);
        QCOMPARE(Column(*window, 1), QStringList{QStringLiteral("Photos")});
        QCOMPARE(window->QueryCommand(CommandId::Save), CommandState::Enabled);
        QCOMPARE(window->QueryCommand(CommandId::SaveAs), CommandState::Enabled);
        QCOMPARE(window->QueryCommand(CommandId::OpenDisc),
                 CommandState::Enabled);  // the new disc is selected
        QCOMPARE(app_->GetFrame()->statusBar()->currentMessage(), QString());
        const SDatentraegerData* disc = window->Document().Catalog().Disc(0);
        QCOMPARE(disc->Entries->Count(), 3);
        QCOMPARE(disc->BookletFormat().Loaded + disc->InlayFonts().Loaded, 2);

        // The first Save of a new catalogue asks for a name.
        QVERIFY(window->ExecuteCommand(CommandId::Save));
        QCOMPARE(prompter_.chooserRequests.back().title, std::string("Save catalog as"));
        QCOMPARE(prompter_.chooserRequests.back().filterIndex, 2);
        QCOMPARE(window->FileName(), saved);
        QCOMPARE(window->windowTitle(), QString::fromStdString("Catalog: " + saved));
        QCOMPARE(window->QueryCommand(CommandId::Save), CommandState::Disabled);
        QCOMPARE(window->QueryCommand(CommandId::SaveAs), CommandState::Enabled);
        QVERIFY(std::filesystem::exists(saved));

        QPointer<TCatalogWindow> guard(window);
        prompter_.messages.clear();
        QVERIFY(window->close());
        QVERIFY(prompter_.messages.empty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
    }

    // New disc repeats the dialog for an empty or a taken name; Escape during
    // the scan stops it and adds nothing.
    // New disc offers folders and disc images; an image becomes a disc named
    // after its label with Used its data and Free 0; a broken one says why.
    void newDiscReadsADiscImage() {
        if (QStandardPaths::findExecutable(QStringLiteral("xorriso")).isEmpty()) QSKIP("xorriso missing");
        std::string tree = MakeFolder("imaged", 3);
        std::string image = Path("backup.iso");
        QVERIFY(QProcess::execute(QStringLiteral("xorriso"),
                                  {QStringLiteral("-as"), QStringLiteral("mkisofs"), QStringLiteral("-R"),
                                   QStringLiteral("-J"), QStringLiteral("-V"), QStringLiteral("HOLIDAY 2024"),
                                   QStringLiteral("-quiet"), QStringLiteral("-o"),
                                   QString::fromStdString(image), QString::fromStdString(tree)}) == 0);
        QVERIFY(app_->GetFrame()->DispatchCommand(CommandId::NewCatalog));
        auto* window = qobject_cast<TCatalogWindow*>(Client().activeSubWindow());
        QVERIFY(window);
        ChooserKind asked = ChooserKind::OpenFile;
        std::string filter;
        prompter_.answerChooser = [&](ChooserKind kind, const FileChooserRequest& request,
                                      std::string* path) {
            asked = kind;
            filter = request.filter;
            *path = image;
            return ChooserResult::Ok;
        };
        TDTNeuDialog::VolumeLabelReader fake = TDTNeuDialog::SetVolumeLabelReader({});  // the real labels
        bool archiveBoxHidden = false;
        {
            DiscDialogScript script(prompter_, {[&](TDiscDialog& dialog) {
                                        archiveBoxHidden =
                                            dialog.findChild<QCheckBox*>("ListArchives")->isHidden();
                                        return true;
                                    }});
            QVERIFY(window->ExecuteCommand(CommandId::NewDisc));
            QCOMPARE(script.names, std::vector<QString>{QStringLiteral("Holiday 2024")});
        }
        QVERIFY(archiveBoxHidden);  // nothing is looked into inside an image
        QCOMPARE(asked, ChooserKind::FolderOrImage);
        QVERIFY(filter.find("*.iso;*.img;*.udf") != std::string::npos);
        const TDatentraegerList& catalog = window->Document().Catalog();
        QCOMPARE(catalog.Count(), 1);
        QCOMPARE(std::string(catalog.Disc(0)->Name()), std::string("Holiday 2024"));
        QCOMPARE(std::string(catalog.Disc(0)->Used()), std::to_string(std::filesystem::file_size(image)));
        QCOMPARE(std::string(catalog.Disc(0)->Free()), std::string("0"));
        QCOMPARE(catalog.Disc(0)->Entries->Count(), 3);

        std::ofstream(image, std::ios::trunc) << "no image";
        prompter_.messages.clear();
        {
            DiscDialogScript script(prompter_, {Type(QStringLiteral("Broken"))});
            QVERIFY(window->ExecuteCommand(CommandId::NewDisc));
        }
        QCOMPARE(Texts(), std::vector<std::string>{"The disc image '" + image +
                                                   "' cannot be read: it is no ISO 9660 or UDF image."});
        QCOMPARE(catalog.Count(), 1);
        TDTNeuDialog::SetVolumeLabelReader(fake);
        prompter_.answerChooser = nullptr;
    }

    // "List archive contents" records a zip as a folder of its entries and is
    // remembered for the next New disc; an archive that cannot be listed
    // stays a file and the status line says why. Unticked, the zip is a file.
    void newDiscListsArchiveContentsWhenAsked() {
        if (QStandardPaths::findExecutable(QStringLiteral("zip")).isEmpty()) QSKIP("zip missing");
        const std::string folder = MakeFolder("packed", 1);
        const std::string inner = MakeFolder("inner", 2);
        QVERIFY(QProcess::execute(QStringLiteral("sh"),
                                  {QStringLiteral("-c"),
                                   QString::fromStdString("cd '" + inner + "' && zip -q '" + folder +
                                                          "/Pack.zip' file0.txt file1.txt && zip -q -P pw '" +
                                                          folder + "/locked.zip' file0.txt")}) == 0);
        QVERIFY(app_->GetFrame()->DispatchCommand(CommandId::NewCatalog));
        auto* window = qobject_cast<TCatalogWindow*>(Client().activeSubWindow());
        QVERIFY(window);
        AnswerChoosers(folder);
        std::vector<bool> ticked;
        QStringList names;
        auto tick = [&ticked, &names](const QString& name, bool on) {
            return [&ticked, &names, name, on](TDiscDialog& dialog) {
                auto* box = dialog.findChild<QCheckBox*>("ListArchives");
                ticked.push_back(box && !box->isHidden() && box->isChecked());
                if (!box) return false;
                names << box->accessibleName();
                box->setChecked(on);
                dialog.NameEdit()->setText(name);
                return true;
            };
        };
        {
            DiscDialogScript script(prompter_, {tick(QStringLiteral("Listed"), true)});
            QVERIFY(window->ExecuteCommand(CommandId::NewDisc));
        }
        const TDatentraegerList& catalog = window->Document().Catalog();
        QCOMPARE(catalog.Count(), 1);
        std::vector<std::string> shape;
        const EntryList& listed = *catalog.Disc(0)->Entries;
        for (int32_t i = 0; i < listed.Count(); ++i)
            shape.push_back(std::string(listed.Field(i, 1)) + std::string(listed.Field(i, 2)) + " " +
                            std::string(listed.Field(i, 3)));
        QCOMPARE(shape, (std::vector<std::string>{"01 Pack.zip", "10 file0.txt", "10 file1.txt",
                                                  "00 file0.txt", "00 locked.zip"}));
        QCOMPARE(app_->GetFrame()->statusBar()->currentMessage(),
                 QStringLiteral("Archives recorded as plain files: /locked.zip (it is encrypted)"));

        {
            DiscDialogScript script(prompter_, {tick(QStringLiteral("Plain"), false)});
            QVERIFY(window->ExecuteCommand(CommandId::NewDisc));
        }
        QCOMPARE(catalog.Count(), 2);
        QCOMPARE(catalog.Disc(1)->Entries->Count(), 3);
        QCOMPARE(std::string(catalog.Disc(1)->Entries->Field(2, 3)), std::string("Pack.zip"));
        QCOMPARE(std::string(catalog.Disc(1)->Entries->Field(2, 2)), std::string("0"));
        {
            DiscDialogScript script(prompter_, {tick(QStringLiteral("Again"), false)});
            QVERIFY(window->ExecuteCommand(CommandId::NewDisc));
        }
        QCOMPARE(ticked, (std::vector<bool>{false, true, false}));
        QCOMPARE(names, QStringList(3, QStringLiteral("List archive contents")));
        QCOMPARE(Context().Remembered(kListArchivesKey), std::string("0"));
    }

    // A mounted disc with the label and Used of a listed disc: New disc says
    // it is probably that disc and offers to update it; No reads it as a new
    // disc, Cancel does nothing.
    void newDiscOffersToUpdateAKnownDisc() {
        const std::string path = WriteCatalog("known.cat", {{"Holiday", "123456", "0"}});
        TCatalogWindow* window = OpenShown(path);
        const std::string mount = MakeFolder("cdrom", 2);
        TCatalogWindow::MediaReader none = TCatalogWindow::SetMediaReader([mount] {
            MountedMedium other{"/media/usb", "HOLIDAY", "99", "0", false};
            MountedMedium disc{mount, "HOLIDAY", "123456", "0", true};
            return std::vector<MountedMedium>{other, disc};
        });
        AnswerChoosers(mount);
        const std::string offer =
            "This disc is probably already in the catalog as \"Holiday\".\n\nUpdate \"Holiday\" from it "
            "instead? "
            "(No adds it as a new disc.)";
        const TDatentraegerList& catalog = window->Document().Catalog();

        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdCancel); };
        QVERIFY(window->ExecuteCommand(CommandId::NewDisc));
        QCOMPARE(Texts(), std::vector<std::string>{offer});
        QCOMPARE(catalog.Count(), 1);

        prompter_.messages.clear();
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
        {
            DiscDialogScript script(prompter_, {Type(QStringLiteral("Second"))});
            QVERIFY(window->ExecuteCommand(CommandId::NewDisc));
            QCOMPARE(script.answered, 1);
        }
        QCOMPARE(Texts().size(), size_t(1));  // the offer only
        QCOMPARE(catalog.Count(), 2);

        prompter_.messages.clear();
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdYes); };
        QVERIFY(window->ExecuteCommand(CommandId::NewDisc));
        QCOMPARE(Texts(),
                 (std::vector<std::string>{offer,
                                           "Update the disc 'Holiday'?\n\n2 files added, 1 "
                                           "removed, 0 changed\n/file0.txt\n/file1.txt\n/readme.txt"}));
        QCOMPARE(catalog.Count(), 2);
        QCOMPARE(catalog.Disc(0)->Entries->Count(), 2);
        QCOMPARE(std::string(catalog.Disc(0)->Description()), std::string("described"));

        // Another label or size is another disc: nothing is offered.
        TCatalogWindow::SetMediaReader([mount] {
            return std::vector<MountedMedium>{MountedMedium{mount, "HOLIDAY", "123457", "0", true}};
        });
        prompter_.messages.clear();
        {
            DiscDialogScript script(prompter_, {Type(QStringLiteral("Third"))});
            QVERIFY(window->ExecuteCommand(CommandId::NewDisc));
        }
        QVERIFY(prompter_.messages.empty());
        QCOMPARE(catalog.Count(), 3);
        TCatalogWindow::SetMediaReader(none);
    }

    void newDiscChecksTheNameAndCanBeStopped() {
        std::string path = WriteCatalog("two.cat", {{"Photos", "1", "1"}});
        TCatalogWindow* window = OpenShown(path);
        std::string folder = MakeFolder("music", 50);
        AnswerChoosers(folder);
        {
            DiscDialogScript script(prompter_, {Type(QString()), Type(QStringLiteral("Photos")),
                                                [](TDiscDialog&) { return false; }});
            QVERIFY(window->ExecuteCommand(CommandId::NewDisc));
            QCOMPARE(script.answered, 3);
            QCOMPARE(Texts(), (std::vector<std::string>{"Please enter a name for the disc !",
                                                        "This name already exists !"}));
            QCOMPARE(window->Document().Catalog().Count(), 1);
        }
        {
            DiscDialogScript script(prompter_, {[window](TDiscDialog& dialog) {
                                        dialog.NameEdit()->setText(QStringLiteral("Music"));
                                        // Pressed while the scan runs.
                                        QCoreApplication::postEvent(
                                            window->List(),
                                            new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
                                        return true;
                                    }});
            QVERIFY(window->ExecuteCommand(CommandId::NewDisc));
            QCOMPARE(script.answered, 1);
            QCOMPARE(window->Document().Catalog().Count(), 1);
            QCOMPARE(window->QueryCommand(CommandId::Save), CommandState::Disabled);
        }
        // Cancelling the folder chooser ends it at once.
        prompter_.answerChooser = nullptr;
        QVERIFY(window->ExecuteCommand(CommandId::NewDisc));
        QCOMPARE(window->Document().Catalog().Count(), 1);
    }

    // A scan reports every folder; the status line is repainted at most every
    // 50 ms and shows the latest one.
    void scanStatusRepaintsAtMostEvery50Ms() {
        QStatusBar* bar = app_->GetFrame()->statusBar();
        QElapsedTimer clock;
        clock.start();
        int repaints = 0;
        {
            ScanStatusLine status(bar, app_->GetFrame());
            for (int i = 0; i < 20000; ++i) {
                status.Reading("/media/disc/folder" + std::to_string(i), i);
                status.ProcessPendingEvents();
            }
            QTest::qWait(60);
            status.Reading("/media/disc/last", 0);
            repaints = status.Repaints();
        }
        QVERIFY(repaints >= 2);
        QVERIFY2(repaints <= clock.elapsed() / 50 + 1, qPrintable(QString::number(repaints)));
        QCOMPARE(bar->currentMessage(), ScanStatusLine::ReadingText(QStringLiteral("/media/disc/last"), 0));
    }

    // While New disc or QuickLabel reads a folder, the program is busy: every
    // command is refused and greyed out, also when sent through
    // accessibility; a dropped catalogue waits until the scan is over; a
    // logout is refused with a message; a box another window opens can be
    // answered. Escape stops the scan and the status line says so.
    void aScanRefusesEverythingButItsCancel() {
        struct Case {
            const char* name;
            bool newDisc;  // else QuickLabel
        };
        for (const Case& c : {Case{"new disc", true}, Case{"quick label", false}}) {
            TMainFrame& frame = *app_->GetFrame();
            std::string path = WriteCatalog("busy.cat", {{"Photos", "1", "1"}});
            TCatalogWindow* window = c.newDisc ? OpenShown(path) : nullptr;
            QWidget* focus = window ? static_cast<QWidget*>(window->List()) : &Client();
            std::string folder = MakeFolder("busyfolder", 20);
            std::string dropped = Path("dropped.cat");
            std::ofstream(dropped) << "not a catalogue\n";
            int choosers = 0;
            prompter_.answerChooser = [&](ChooserKind, const FileChooserRequest&, std::string* chosen) {
                *chosen = folder;
                return ++choosers == 1 ? ChooserResult::Ok : ChooserResult::Cancel;
            };

            std::vector<int> enabledDuringScan;
            bool dispatched = true, accessibleOpened = false, boxAnswered = false, sessionMayEnd = true;
            size_t messagesDuringScan = 0;
            int childrenDuringScan = 0;
            QString statusDuringScan;
            auto duringScan = [&] {
                statusDuringScan = frame.statusBar()->currentMessage();
                for (int id : {CommandId::NewDisc, CommandId::Open, CommandId::NewCatalog, CommandId::Exit,
                               CommandId::Booklet, CommandId::Search, CommandId::Save, CommandId::Help})
                    if (frame.Action(id)->isEnabled()) enabledDuringScan.push_back(id);
                dispatched = frame.DispatchCommand(CommandId::NewDisc);
                // A screen reader presses the tool bar button.
                QWidget* button = frame.ControlBar()->widgetForAction(frame.Action(CommandId::NewDisc));
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
                if (accessible && accessible->actionInterface())
                    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                accessibleOpened = choosers > 1;
                // A real box over the frame takes its keys.
                QMessageBox box(QMessageBox::Warning, QStringLiteral("Box"), QStringLiteral("Answer me"),
                                QMessageBox::Ok, &frame);
                QTimer::singleShot(0, &box, [&box] { QTest::keyClick(&box, Qt::Key_Return); });
                QTimer::singleShot(3000, &box, [&box] { box.done(-1); });
                boxAnswered = box.exec() == QMessageBox::Ok;
                // A damaged catalogue dropped on the frame.
                QMimeData data;
                data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dropped))});
                QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                static_cast<QObject*>(&frame)->event(&drop);
                messagesDuringScan = prompter_.messages.size();
                childrenDuringScan = int(Client().subWindowList().size());
                sessionMayEnd = app_->SessionMayEnd(true);
                QTest::keyClick(focus, Qt::Key_Escape);
            };
            if (c.newDisc) {
                DiscDialogScript script(prompter_, {[&](TDiscDialog& dialog) {
                                            dialog.NameEdit()->setText(QStringLiteral("Music"));
                                            QTimer::singleShot(0, this, duringScan);
                                            return true;
                                        }});
                QVERIFY(frame.DispatchCommand(CommandId::NewDisc));
            } else {
                QTimer::singleShot(0, this, duringScan);
                QVERIFY(frame.DispatchCommand(CommandId::Inlay));
            }
            QVERIFY2(statusDuringScan.contains(QStringLiteral("entries so far")), c.name);
            QVERIFY2(statusDuringScan.contains(QStringLiteral("Esc cancels")), c.name);
            QVERIFY2(enabledDuringScan.empty(), c.name);
            QVERIFY2(!dispatched, c.name);
            QVERIFY2(!accessibleOpened, c.name);
            QCOMPARE(choosers, 1);
            QVERIFY2(boxAnswered, c.name);
            QVERIFY2(!sessionMayEnd, c.name);
            QCOMPARE(childrenDuringScan, c.newDisc ? 1 : 0);
            // The refused logout is the only message of the scan.
            QCOMPARE(messagesDuringScan, size_t(0));
            QCOMPARE(prompter_.messages.size(), size_t(1));
            QVERIFY(prompter_.messages[0].text.find("A folder is being read.") == 0);
            QCOMPARE(frame.statusBar()->currentMessage(), ScanStatusLine::CancelledText());
            if (window) QCOMPARE(window->Document().Catalog().Count(), 1);
            QCOMPARE(Client().subWindowList().size(), window ? 1 : 0);
            QVERIFY(frame.Action(CommandId::Open)->isEnabled());
            // Once the scan is over the dropped catalogue opens, with its message.
            QTRY_VERIFY(TCatalogWindow::FindOpen(Context(), dropped));
            QCOMPARE(prompter_.messages.size(), size_t(2));
            cleanup();
            init();
        }
    }

    void columnClicksRememberTheirDirection() {
        std::string path = WriteCatalog("sort.cat", {{"beta", "9437184", "1"},
                                                     {"Alpha", "10485760", "2"},
                                                     {"gamma", "1048575", "0"},
                                                     {"Delta", "9437184", "3"}});
        TCatalogWindow* window = OpenShown(path);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(Column(*window, 1), (QStringList{"Alpha", "beta", "Delta", "gamma"}));
        ClickHeader(*window, 1);
        QCOMPARE(Column(*window, 1), (QStringList{"gamma", "beta", "Delta", "Alpha"}));
        // Used sorts by number, ties by slot: 1MB, 9MB (beta, Delta), 10MB.
        ClickHeader(*window, 4);
        QCOMPARE(Column(*window, 1), (QStringList{"gamma", "beta", "Delta", "Alpha"}));
        QCOMPARE(Column(*window, 4), (QStringList{"1MB", "10MB", "10MB", "11MB"}));
        ClickHeader(*window, 4);
        QCOMPARE(Column(*window, 1), (QStringList{"Alpha", "Delta", "beta", "gamma"}));
        ClickHeader(*window, 1);  // back to Name: still descending
        QCOMPARE(Column(*window, 1), (QStringList{"gamma", "beta", "Delta", "Alpha"}));
        QCOMPARE(window->List()->header()->sortIndicatorSection(), 0);
        QCOMPARE(window->List()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
        ClickHeader(*window, 5);
        QCOMPARE(Column(*window, 5), (QStringList{"0MB", "0MB", "0MB", "0MB"}));
        QCOMPARE(Column(*window, 1), (QStringList{"gamma", "beta", "Alpha", "Delta"}));
    }

    void cellTextsAndColumns() {
        std::string path = WriteCatalog(
            "mb.cat", {{"Below", "1048575", "1048575"}, {"At", "1048576", "1048576"}, {"None", "", ""}});
        TCatalogWindow* window = OpenShown(path);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(Column(*window, 1), (QStringList{"At", "Below", "None"}));
        QCOMPARE(Column(*window, 2), (QStringList{"described", "described", "described"}));
        QCOMPARE(Column(*window, 3), (QStringList{"03.11.1997", "03.11.1997", "03.11.1997"}));
        QCOMPARE(Column(*window, 4), (QStringList{"2MB", "1MB", ""}));
        QCOMPARE(Column(*window, 5), (QStringList{"1MB", "0MB", ""}));
        QAbstractItemModel* model = window->List()->model();
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Used"));
        QVERIFY(model->index(0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
        QVERIFY(model->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft);
        QTreeView* list = window->List();
        int w = list->viewport()->width();
        QCOMPARE(list->columnWidth(0), 3 * w / 10);
        QCOMPARE(list->columnWidth(2), 2 * w / 10);
        QCOMPARE(list->columnWidth(3), w / 10);
    }

    // Update disc reads the folder again: the changes are shown and asked
    // about, name and description stay, the open structure window follows;
    // No keeps the disc, an unchanged folder says so and changes nothing.
    void updateDiscShowsWhatChangedAndKeepsWhatWasWritten() {
        std::string folder = MakeFolder("update", 2);
        QVERIFY(app_->GetFrame()->DispatchCommand(CommandId::NewCatalog));
        auto* window = qobject_cast<TCatalogWindow*>(Client().activeSubWindow());
        QVERIFY(window);
        AnswerChoosers(folder);
        {
            DiscDialogScript script(
                prompter_, {[](TDiscDialog& dialog) {
                    dialog.NameEdit()->setText(QStringLiteral("Kept"));
                    dialog.findChildren<QLineEdit*>().at(1)->setText(QStringLiteral("My words"));
                    return true;
                }});
            QVERIFY(window->ExecuteCommand(CommandId::NewDisc));
        }
        window->SelectSlot(0);
        QCOMPARE(window->QueryCommand(CommandId::UpdateDisc), CommandState::Enabled);
        QVERIFY(window->ExecuteCommand(CommandId::OpenDisc));
        QPointer<TStructWindow> view = window->OpenView(0);
        QVERIFY(view);
        Client().setActiveSubWindow(window);
        window->SelectSlot(0);

        std::ofstream(folder + "/file9.txt") << "new";
        std::filesystem::remove(folder + "/file0.txt");
        const std::shared_ptr<EntryList> before = window->Document().Catalog().Disc(0)->Entries;
        prompter_.messages.clear();
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
        QVERIFY(window->ExecuteCommand(CommandId::UpdateDisc));
        QCOMPARE(Texts(), std::vector<std::string>{"Update the disc 'Kept'?\n\n1 file added, 1 removed, 0 "
                                                   "changed\n/file9.txt\n/file0.txt"});
        QCOMPARE(window->Document().Catalog().Disc(0)->Entries, before);

        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdYes); };
        QVERIFY(window->ExecuteCommand(CommandId::UpdateDisc));
        const SDatentraegerData* disc = window->Document().Catalog().Disc(0);
        QCOMPARE(std::string(disc->Name()), std::string("Kept"));
        QCOMPARE(std::string(disc->Description()), std::string("My words"));
        QCOMPARE(disc->Entries->Count(), 2);
        QCOMPARE(std::string(disc->Entries->Field(1, 3)), std::string("file9.txt"));
        QVERIFY(view);
        QCOMPARE(view->Disc().Entries, disc->Entries);

        QVERIFY(window->Document().SaveTo(Path("updated.cat")) == LockedSaveResult::Saved);
        prompter_.messages.clear();
        QVERIFY(window->ExecuteCommand(CommandId::UpdateDisc));
        QCOMPARE(Texts(), std::vector<std::string>{"No changes: the disc 'Kept' is as it was read."});
        QVERIFY(!window->Document().CountsAsModified());
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
    }

    // Open disc brings an open structure window up again; Remove refuses a
    // disc that has one; Rename hands it the new name; closing the catalogue
    // window closes it.
    void structureWindowsFollowTheirCatalog() {
        std::string path = WriteCatalog("views.cat", {{"Photos", "1", "1"}, {"Music", "1", "1"}});
        TCatalogWindow* window = OpenShown(path);
        QCOMPARE(window->QueryCommand(CommandId::RemoveDisc), CommandState::Disabled);
        window->SelectSlot(0);
        QVERIFY(window->ExecuteCommand(CommandId::OpenDisc));
        QPointer<TStructWindow> view = window->OpenView(0);
        QVERIFY(view);
        QCOMPARE(view->Disc().Entries, window->Document().Catalog().Disc(0)->Entries);  // shared, not copied
        Client().setActiveSubWindow(window);
        window->SelectSlot(0);
        QVERIFY(window->ExecuteCommand(CommandId::OpenDisc));
        QCOMPARE(window->OpenView(0), view.data());
        QCOMPARE(Client().activeSubWindow(), view.data());
        QCOMPARE(Client().subWindowList().size(), 2);

        prompter_.messages.clear();
        Client().setActiveSubWindow(window);
        window->SelectSlot(0);
        QVERIFY(window->ExecuteCommand(CommandId::RemoveDisc));
        QCOMPARE(Texts(), (std::vector<std::string>{"Disc 'Photos' is currently in use !\nPlease close other "
                                                    "applications and try again."}));
        QCOMPARE(window->Document().Catalog().Disc(0)->Deleted, 0);

        // Renamed to its own name: accepted without a word.
        prompter_.messages.clear();
        {
            DiscDialogScript script(prompter_, {[](TDiscDialog&) { return true; }});
            QVERIFY(window->ExecuteCommand(CommandId::RenameDisc));
            QCOMPARE(script.names, (std::vector<QString>{QStringLiteral("Photos")}));
        }
        QVERIFY(prompter_.messages.empty());
        QVERIFY(window->Document().Modified());
        {
            DiscDialogScript script(prompter_,
                                    {Type(QStringLiteral("Music")), Type(QStringLiteral("Pictures"))});
            window->SelectSlot(0);
            QVERIFY(window->ExecuteCommand(CommandId::RenameDisc));
            QCOMPARE(script.answered, 2);
        }
        QCOMPARE(Texts(), (std::vector<std::string>{"This name already exists !"}));
        QCOMPARE(QString::fromLatin1(view->Disc().Name()), QStringLiteral("Pictures"));
        QCOMPARE(Column(*window, 1), (QStringList{"Music", "Pictures"}));
        QCOMPARE(window->SelectedSlot(), 0);  // the selection stays on the disc

        // The structure window's own close clears its entry.
        view->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!view);
        QCOMPARE(window->OpenView(0), nullptr);
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdYes); };
        window->SelectSlot(0);
        QVERIFY(window->ExecuteCommand(CommandId::RemoveDisc));
        QCOMPARE(Column(*window, 1), (QStringList{"Music"}));
        QCOMPARE(window->SelectedSlot(), -1);

        window->SelectSlot(1);
        QVERIFY(window->ExecuteCommand(CommandId::OpenDisc));
        view = window->OpenView(1);
        QVERIFY(view);
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
        QVERIFY(window->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!view);
    }

    // The close question: Cancel keeps the window, Yes saves, a failed save
    // says so and keeps it open.
    void closeAsksAboutChanges() {
        std::string folder = Path("gone");
        std::filesystem::create_directories(folder);
        std::string path = folder + "/gone.cat";
        {
            TDatentraegerList list;
            list.AddDisc(Disc({"Photos", "1", "1"}));
            QCOMPARE(list.Save(path), 0);
        }
        TCatalogWindow* window = OpenShown(path);
        window->Document().Remove(0);
        QPointer<TCatalogWindow> guard(window);

        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdCancel); };
        QVERIFY(!app_->GetFrame()->close());
        QVERIFY(guard && app_->GetFrame()->isVisible());
        QCOMPARE(Texts(),
                 (std::vector<std::string>{"Catalog '" + path + "' has been modified !\nSave to disc?"}));
        QCOMPARE(prompter_.messages[0].flags,
                 unsigned(MessageBoxFlags::YesNoCancel | MessageBoxFlags::IconExclamation));

        std::filesystem::remove_all(folder);
        prompter_.messages.clear();
        prompter_.answerMessage = [](const PromptedMessage& m) {
            unsigned buttons = m.flags & MessageBoxFlags::ButtonMask;
            return buttons == MessageBoxFlags::YesNoCancel || buttons == MessageBoxFlags::YesNo ? int(IdYes)
                                                                                                : int(IdOk);
        };
        QVERIFY(!window->close());
        QCOMPARE(Texts().back(), "Unable to save file !\n\n" + path + ": No such file or directory");
        QVERIFY(guard);

        std::filesystem::create_directories(folder);
        QVERIFY(window->close());
        TDatentraegerList reread;
        QCOMPARE(reread.Load(path, LabelDefaults()), 0);
        QCOMPARE(reread.Count(), 0);
    }

    // Save, Save as and the close question name the file and the system's
    // reason under the program's line when the file cannot be written.
    void failedSavesNameTheFileAndTheReason_data() {
        QTest::addColumn<int>("command");  // 0: closing the window
        QTest::newRow("save") << int(CommandId::Save);
        QTest::newRow("save as") << int(CommandId::SaveAs);
        QTest::newRow("close") << 0;
    }

    void failedSavesNameTheFileAndTheReason() {
        QFETCH(int, command);
        const std::string folder = Path("vanishing");
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/kept.cat";
        {
            TDatentraegerList list;
            list.AddDisc(Disc({"Photos", "1", "1"}));
            list.AddDisc(Disc({"Music", "1", "1"}));
            QCOMPARE(list.Save(path), 0);
        }
        TCatalogWindow* window = OpenShown(path);
        window->Document().Remove(0);
        std::filesystem::remove_all(folder);
        AnswerChoosers(std::string(), folder + "/other.cat");
        prompter_.messages.clear();
        if (command)
            QVERIFY(window->ExecuteCommand(command));
        else
            QVERIFY(!window->close());
        const std::string written = command == CommandId::SaveAs ? folder + "/other.cat" : path;
        QCOMPARE(Texts().back(), "Unable to save file !\n\n" + written + ": No such file or directory");
        QCOMPARE(prompter_.messages.back().flags,
                 unsigned(MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation));
        QVERIFY(window->isVisible());
        QVERIFY(window->Document().CountsAsModified());
    }

    void unreadableFileOpensAnEmptyCatalogAndSaysWhy() {
        std::string missing = Path("missing.cat");
        QVERIFY(app_->GetFrame());
        prompter_.answerChooser = [missing](ChooserKind kind, const FileChooserRequest& request,
                                            std::string* path) {
            if (kind != ChooserKind::OpenFile || !request.mustExist) return ChooserResult::Error;
            *path = missing;
            return ChooserResult::Ok;
        };
        // A real message box runs an event loop in which the frame may ask the
        // new window for its command states. The box comes over the window it
        // speaks of, shown and active.
        bool windowShown = false;
        prompter_.answerMessage = [this, &windowShown](const PromptedMessage& message) {
            for (QMdiSubWindow* child : Client().subWindowList())
                if (auto* window = qobject_cast<TCatalogWindow*>(child)) {
                    window->QueryCommand(CommandId::OpenDisc);
                    windowShown = window->isVisible() && Client().activeSubWindow() == window;
                }
            return DefaultMessageBoxAnswer(message.flags);
        };
        QVERIFY(app_->GetFrame()->DispatchCommand(CommandId::Open));
        prompter_.answerMessage = nullptr;
        QCOMPARE(prompter_.chooserRequests.back().title, std::string("Open catalog"));
        QCOMPARE(prompter_.messages.size(), size_t(1));
        QVERIFY(windowShown);
        const std::string& text = prompter_.messages[0].text;
        QVERIFY2(text.find(missing) != std::string::npos, text.c_str());
        QVERIFY2(text.find("No such file or directory") != std::string::npos, text.c_str());
        auto* window = qobject_cast<TCatalogWindow*>(Client().activeSubWindow());
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Catalog: new.cat"));
        QVERIFY(window->Document().IsNew());
        QCOMPARE(window->QueryCommand(CommandId::SaveAs), CommandState::Disabled);

        // A failing chooser says so; Cancel says nothing.
        prompter_.messages.clear();
        prompter_.answerChooser = [](ChooserKind, const FileChooserRequest&, std::string*) {
            return ChooserResult::Error;
        };
        QVERIFY(app_->GetFrame()->DispatchCommand(CommandId::Open));
        QCOMPARE(prompter_.messages.size(), size_t(1));
        QCOMPARE(prompter_.messages[0].caption, std::string("WARNING"));
        prompter_.answerChooser = nullptr;
        QVERIFY(app_->GetFrame()->DispatchCommand(CommandId::Open));
        QCOMPARE(prompter_.messages.size(), size_t(1));
        QCOMPARE(Client().subWindowList().size(), 1);
    }

    // A damaged file is reported when it opens and saved under a new name
    // first; a file changed on disc since is overwritten only when the user
    // says so.
    void damagedAndChangedFilesAreGuarded() {
        std::string damaged = Path("damaged.cat");
        std::ofstream(damaged, std::ios::binary) << "Tembroline1.1\r\nPhotos\r\nEndOfSection\r\n0\x01"
                                                    "1\x01Images\r\n";
        TCatalogWindow* window = OpenShown(damaged);
        QCOMPARE(prompter_.messages.size(), size_t(1));
        QVERIFY2(prompter_.messages[0].text.find("damaged") != std::string::npos,
                 prompter_.messages[0].text.c_str());
        QVERIFY(prompter_.messages[0].text.find(damaged) != std::string::npos);
        QCOMPARE(Column(*window, 1), QStringList{QStringLiteral("Photos")});
        window->Document().Rename(0, "Pictures", "");
        std::string repaired = Path("repaired.cat");
        AnswerChoosers(std::string(), repaired);
        QVERIFY(window->ExecuteCommand(CommandId::Save));
        QCOMPARE(prompter_.chooserRequests.size(), size_t(1));  // through Save as
        QCOMPARE(window->FileName(), repaired);

        std::ofstream(repaired, std::ios::binary)
            << "Tembroline1.1\r\nEndOfSection\r\n";  // someone else's save
        window->Document().Rename(0, "Photos", "");
        prompter_.messages.clear();
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
        QVERIFY(window->ExecuteCommand(CommandId::Save));
        QCOMPARE(prompter_.messages.size(), size_t(1));
        QVERIFY(prompter_.messages[0].text.find("changed on disc") != std::string::npos);
        QCOMPARE(prompter_.chooserRequests.size(), size_t(1));
        TDatentraegerList onDisc;
        QCOMPARE(onDisc.Load(repaired, Context().Defaults()), 0);
        QCOMPARE(onDisc.Count(), 0);  // left alone
        QVERIFY(window->Document().CanSave());

        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdYes); };
        QVERIFY(window->ExecuteCommand(CommandId::Save));
        QCOMPARE(onDisc.Load(repaired, Context().Defaults()), 0);
        QCOMPARE(onDisc.Count(), 1);
        QVERIFY(!window->Document().CanSave());
    }

    // A font block without its font data is told under its own caption once
    // the window is there (the damaged file after it), and the discs are kept.
    void missingFontDataIsToldOnceTheWindowShows() {
        const std::string path = WriteCatalog("fonts.cat", {{"Photos", "1", "1"}});
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const size_t valid = text.find("ValidFontData\r\n1\r\n");
        QVERIFY(valid != std::string::npos);
        text[valid + std::strlen("ValidFontData\r\n")] = '0';
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;

        std::vector<bool> windowShown;
        prompter_.answerMessage = [this, &windowShown, path](const PromptedMessage& message) {
            QMdiSubWindow* active = Client().activeSubWindow();
            windowShown.push_back(active && active->isVisible() &&
                                  qobject_cast<TCatalogWindow*>(active)->FileName() == path);
            return DefaultMessageBoxAnswer(message.flags);
        };
        bool reported = false;
        TCatalogWindow* window = TCatalogWindow::OpenFile(Context(), path, &reported);
        QVERIFY(reported);
        QCOMPARE(prompter_.messages.size(), size_t(2));
        QCOMPARE(prompter_.messages[0].caption, std::string("Fehler:"));
        QCOMPARE(prompter_.messages[0].text,
                 std::string("Es werden Fontdaten erwartet, die nicht vorliegen."));
        QCOMPARE(prompter_.messages[0].flags, unsigned(MessageBoxFlags::Ok | MessageBoxFlags::IconStop));
        QVERIFY(prompter_.messages[1].text.find("damaged") != std::string::npos);
        QCOMPARE(windowShown, (std::vector<bool>{true, true}));
        QCOMPARE(Column(*window, 1), QStringList{QStringLiteral("Photos")});

        prompter_.messages.clear();  // once: a second open only brings the window forward
        QCOMPARE(TCatalogWindow::OpenFile(Context(), path), window);
        QVERIFY(prompter_.messages.empty());
    }

    // A window's Save while tembroline-cli scans into the same catalogue (and
    // holds its lock) waits for the scan, then finds the file changed and
    // asks: neither the scan's disc nor the window's rename is lost unseen.
    void saveDuringACliScanOfTheSameCatalogWaitsAndAsks() {
        const QString cli = QCoreApplication::applicationDirPath() + "/tembroline-cli";
        if (!QFile::exists(cli)) QSKIP("tembroline-cli not built");
        const std::string path = WriteCatalog("shared.cat", {{"Photos", "1", "1"}});
        const std::string folder = MakeFolder("big", 30000);
        TCatalogWindow* window = OpenShown(path);
        window->Document().Rename(0, "Pictures", "");

        const std::string program = cli.toStdString();
        const pid_t scan = fork();
        QVERIFY(scan >= 0);
        if (scan == 0) {
            execl(program.c_str(), program.c_str(), "scan", folder.c_str(), "-o", path.c_str(), "--name",
                  "Scanned", static_cast<char*>(nullptr));
            _exit(127);
        }
        // Once the scan holds the lock and has read the catalogue, it is held still.
        const int probe = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        QVERIFY(probe >= 0);
        bool held = false;
        for (int i = 0; i < 20000 && !held; ++i) {
            held = flock(probe, LOCK_EX | LOCK_NB) != 0;
            if (!held) {
                flock(probe, LOCK_UN);
                usleep(100);
            }
        }
        usleep(10000);
        kill(scan, SIGSTOP);
        const bool stillHeld = flock(probe, LOCK_EX | LOCK_NB) != 0;
        if (!stillHeld) flock(probe, LOCK_UN);
        close(probe);
        if (!held || !stillHeld) {
            kill(scan, SIGKILL);
            waitpid(scan, nullptr, 0);
            QSKIP("the scan ended before its lock was seen");
        }

        prompter_.messages.clear();
        std::vector<unsigned> flags;
        prompter_.answerMessage = [&](const PromptedMessage& message) {
            flags.push_back(message.flags);
            if (flags.size() > 1) return int(IdNo);  // keep what the scan saved
            kill(scan, SIGCONT);                     // the scan goes on and saves
            int status = -1;
            waitpid(scan, &status, 0);
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? int(IdOk) : int(IdCancel);
        };
        QVERIFY(window->ExecuteCommand(CommandId::Save));
        kill(scan, SIGCONT);
        waitpid(scan, nullptr, 0);
        QCOMPARE(prompter_.messages.size(), size_t(2));
        QVERIFY2(prompter_.messages[0].text.find("being written by another program") != std::string::npos,
                 prompter_.messages[0].text.c_str());
        QCOMPARE(flags[0], unsigned(MessageBoxFlags::OkCancel | MessageBoxFlags::IconExclamation));
        QVERIFY(prompter_.messages[1].text.find("changed on disc") != std::string::npos);
        TDatentraegerList onDisc;
        QCOMPARE(onDisc.Load(path, Context().Defaults()), 0);
        QCOMPARE(onDisc.Count(), 2);
        QCOMPARE(std::string(onDisc.Disc(0)->Name()), std::string("Photos"));
        QCOMPARE(std::string(onDisc.Disc(1)->Name()), std::string("Scanned"));
        QVERIFY(window->Document().CanSave());  // the rename is not taken for saved
    }

    // Closing the frame asks each window once, also when every question is a
    // modal box with its own event loop: a design window its catalogue has
    // closed is not asked again by the frame.
    void closingTheFrameAsksEachWindowOnce() {
        TCatalogWindow* window = OpenShown(WriteCatalog("labels.cat", {{"Photos", "1", "1"}}));
        window->SelectSlot(0);
        QVERIFY(window->ExecuteCommand(CommandId::Booklet));
        auto* booklet = qobject_cast<TLabelDialog*>(Client().activeSubWindow()->widget());
        QVERIFY(booklet->ExecuteCommand(CommandId::Inlay));
        auto* inlay = qobject_cast<TLabelDialog*>(Client().activeSubWindow()->widget());
        QVERIFY(inlay && inlay != booklet);
        Control<QLineEdit>(*booklet, 230)->setText(QStringLiteral("Booklet title"));
        Control<QLineEdit>(*inlay, 230)->setText(QStringLiteral("Inlay title"));
        prompter_.messages.clear();
        prompter_.answerMessage = [](const PromptedMessage& m) {
            QEventLoop modal;  // as a message box's exec
            QTimer::singleShot(0, &modal, &QEventLoop::quit);
            modal.exec();
            return m.text.rfind("Wollen", 0) == 0 ? int(IdYes) : int(IdNo);
        };
        // As a command from the menu: within the program's event loop.
        bool closed = false;
        QEventLoop program;
        QTimer::singleShot(0, &program, [&] {
            closed = Client().CloseChildren();
            program.quit();
        });
        program.exec();
        QVERIFY(closed);
        const std::vector<std::string> asked = Texts();
        QCOMPARE(asked.size(), size_t(3));  // both design windows, then the catalogue
        QVERIFY(asked[0].rfind("Wollen", 0) == 0 && asked[1].rfind("Wollen", 0) == 0);
        QVERIFY(asked[2].rfind("Catalog '", 0) == 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Client().subWindowList().isEmpty());
    }

    // A close round closes nothing unless every window agreed: Cancel in the
    // second catalogue's question leaves both catalogues, their design windows
    // and a preview open, and the next round asks every question again.
    void aCancelledCloseRoundClosesNothing() {
        std::vector<QPointer<QMdiSubWindow>> children;
        for (const char* name : {"first.cat", "second.cat"}) {
            TCatalogWindow* window = OpenShown(WriteCatalog(name, {{"Photos", "1", "1"}}));
            window->Document().Rename(0, "Renamed", "changed");
            window->SelectSlot(0);
            QVERIFY(window->ExecuteCommand(CommandId::Booklet));
            auto* design = qobject_cast<TLabelDialog*>(Client().activeSubWindow()->widget());
            Control<QLineEdit>(*design, 230)->setText(QStringLiteral("Changed"));
            design->PrintOrPreview(false);
            QVERIFY(design->Preview());
            children.insert(children.end(), {window, design->HostingChild(), design->Preview()});
        }
        QCOMPARE(Client().subWindowList().size(), 6);
        prompter_.messages.clear();
        prompter_.answerMessage = [this](const PromptedMessage& m) {
            if (m.text.rfind("Wollen", 0) == 0) return int(IdNo);
            return Texts().size() < 4 ? int(IdNo) : int(IdCancel);  // the second catalogue cancels
        };
        QVERIFY(!app_->GetFrame()->close());
        QCOMPARE(Texts().size(), size_t(4));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QMdiSubWindow>& child : children) QVERIFY(child && child->isVisible());

        prompter_.messages.clear();
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
        QVERIFY(Client().CloseChildren());
        QCOMPARE(Texts().size(), size_t(4));  // both design windows and both catalogues again
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Client().subWindowList().isEmpty());
    }

    // A disc with a design window open cannot be removed, as one with a
    // structure window: the design's later Yes would write into a slot that
    // is gone.
    void removeRefusesADiscInADesignWindow() {
        TCatalogWindow* window = OpenShown(WriteCatalog("remove.cat", {{"Photos", "1", "1"}}));
        window->SelectSlot(0);
        QVERIFY(window->ExecuteCommand(CommandId::Inlay));
        QPointer<QMdiSubWindow> design = Client().activeSubWindow();
        Client().setActiveSubWindow(window);
        prompter_.messages.clear();
        QVERIFY(app_->GetFrame()->DispatchCommand(CommandId::RemoveDisc));
        QCOMPARE(Texts().size(), size_t(1));
        QVERIFY(Texts()[0].rfind("Disc 'Photos' is currently in use !", 0) == 0);
        QCOMPARE(window->Document().Rows().Count(), 1);

        // Once the design window is closed, the disc goes (after its question).
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdYes); };
        QVERIFY(design->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!design);
        Client().setActiveSubWindow(window);
        window->SelectSlot(0);
        QVERIFY(app_->GetFrame()->DispatchCommand(CommandId::RemoveDisc));
        QCOMPARE(window->Document().Rows().Count(), 0);
    }

    // Enter opens the disc of the row with the keyboard focus, which need not
    // be selected yet (as when the list first gets the focus).
    void enterOpensTheFocusedDisc() {
        TCatalogWindow* window =
            OpenShown(WriteCatalog("enter.cat", {{"Photos", "1", "1"}, {"Music", "1", "1"}}));
        QTreeView* list = window->List();
        const int row = window->Document().Rows().RowOf(1);
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::NoUpdate);
        QCOMPARE(window->SelectedSlot(), -1);
        prompter_.messages.clear();
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(Texts().empty());
        QVERIFY(window->OpenView(1));
        QCOMPARE(window->SelectedSlot(), 1);
    }

    // The program ending without a close round (a session that ends without
    // asking) takes every window down with it, whatever is open.
    void programEndsWithEveryKindOfWindowOpen() {
        TCatalogWindow* window =
            OpenShown(WriteCatalog("end.cat", {{"Photos", "1", "1"}, {"Music", "1", "1"}}));
        window->SelectSlot(0);
        QVERIFY(window->ExecuteCommand(CommandId::OpenDisc));
        Client().setActiveSubWindow(window);
        window->SelectSlot(1);
        QVERIFY(window->ExecuteCommand(CommandId::Booklet));
        auto* booklet = qobject_cast<TLabelDialog*>(Client().activeSubWindow()->widget());
        QVERIFY(booklet);
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
        booklet->PrintOrPreview(false);
        QVERIFY(booklet->Preview());
        QVERIFY(booklet->ExecuteCommand(CommandId::Inlay));
        Client().setActiveSubWindow(window);
        QVERIFY(SearchFor(*window, QStringLiteral("read")));
        QCOMPARE(Client().subWindowList().size(), 6);
        window->Document().Remove(1);  // modified: nobody may ask now
        prompter_.messages.clear();
        app_.reset();
        QVERIFY(Texts().empty());
        init();
    }

    // Used and Free are never cut below what they show, however narrow the
    // window; name and description give the room.
    void usedAndFreeKeepTheirContentWidth() {
        const std::string path = WriteCatalog("wide.cat", {{"Photos", "4294967295", "2199023255552"}});
        TCatalogWindow* window = OpenShown(path);
        window->resize(360, 300);
        QTRY_VERIFY(window->List()->viewport()->width() < 360);
        const QFontMetrics metrics(window->List()->font());
        for (int column : {4, 5}) {
            const QString text = Column(*window, column).front();
            QVERIFY2(window->List()->columnWidth(column - 1) > metrics.horizontalAdvance(text),
                     qPrintable(text));
        }
    }

    // Each chooser starts in the folder last used for its purpose: catalogues
    // (open, save as) and folders to read (new disc, labels for a folder),
    // also in the next run.
    void choosersStartInTheFolderLastUsed() {
        const std::string kept = Path("kept");
        std::filesystem::create_directories(kept);
        {
            TDatentraegerList list;
            list.AddDisc(Disc({"Photos", "1", "1"}));
            QCOMPARE(list.Save(kept + "/first.cat"), 0);
        }
        const std::string folder = MakeFolder("to read", 2);
        prompter_.answerChooser = [&](ChooserKind kind, const FileChooserRequest&, std::string* path) {
            *path = kind == ChooserKind::OpenFile ? kept + "/first.cat" : folder;
            return ChooserResult::Ok;
        };
        QVERIFY(app_->GetFrame()->DispatchCommand(CommandId::Open));
        auto* window = qobject_cast<TCatalogWindow*>(Client().activeSubWindow());
        QVERIFY(window);
        DiscDialogScript script(prompter_, {Type(QStringLiteral("Read"))});
        QVERIFY(window->ExecuteCommand(CommandId::NewDisc));
        QCOMPARE(script.answered, 1);

        auto startedIn = [this] { return prompter_.chooserRequests.back().initialFolder; };
        prompter_.answerChooser = nullptr;  // Cancel from here on
        QVERIFY(app_->GetFrame()->DispatchCommand(CommandId::NewCatalog));
        auto* fresh = qobject_cast<TCatalogWindow*>(Client().activeSubWindow());
        fresh->Document().AddDisc(Disc({"Other", "1", "1"}));
        QVERIFY(fresh->ExecuteCommand(CommandId::SaveAs));
        QCOMPARE(startedIn(), kept + "/new.cat");
        QVERIFY(fresh->ExecuteCommand(CommandId::NewDisc));
        QCOMPARE(startedIn(), folder);
        QuickLabel(Context(), &Client(), LabelKind::Booklet);
        QCOMPARE(startedIn(), folder);
        // A catalogue with a file keeps its own place.
        QVERIFY(window->ExecuteCommand(CommandId::SaveAs));
        QCOMPARE(startedIn(), kept + "/first.cat");

        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
        QVERIFY(app_->GetFrame()->close());
        cleanup();
        init();
        QVERIFY(app_->GetFrame()->DispatchCommand(CommandId::Open));
        QCOMPARE(startedIn(), kept);
    }

    // The windows opened on a new catalogue take its name once it is saved
    // under one: structure, search and design windows.
    void captionsFollowTheCatalogSavedUnderANewName() {
        QVERIFY(app_->GetFrame()->DispatchCommand(CommandId::NewCatalog));
        auto* window = qobject_cast<TCatalogWindow*>(Client().activeSubWindow());
        window->Document().AddDisc(Disc({"Photos", "1", "1"}));
        window->SelectSlot(0);
        QVERIFY(window->ExecuteCommand(CommandId::OpenDisc));
        Client().setActiveSubWindow(window);
        QVERIFY(window->ExecuteCommand(CommandId::Booklet));
        auto* booklet = qobject_cast<TLabelDialog*>(Client().activeSubWindow()->widget());
        Client().setActiveSubWindow(window);
        QVERIFY(SearchFor(*window, QStringLiteral("read")));
        QMdiSubWindow* search = Client().activeSubWindow();
        QCOMPARE(search->windowTitle(), QStringLiteral("Search for 'read' (new.cat)"));

        const std::string saved = Path("named.cat");
        AnswerChoosers(std::string(), saved);
        QVERIFY(window->ExecuteCommand(CommandId::SaveAs));
        const QString name = QString::fromStdString(saved);
        QCOMPARE(window->windowTitle(), "Catalog: " + name);
        QCOMPARE(window->OpenView(0)->windowTitle(), "Photos (" + name + ")");
        QCOMPARE(search->windowTitle(), "Search for 'read' (" + name + ")");
        QCOMPARE(booklet->HostingChild()->windowTitle(), "Booklet 'Photos' (" + name + ")");
        QCOMPARE(booklet->accessibleName(), booklet->HostingChild()->windowTitle());
        // A design window opened from that one carries the new name too.
        QVERIFY(booklet->ExecuteCommand(CommandId::Inlay));
        QCOMPARE(Client().activeSubWindow()->windowTitle(), "Inlay 'Photos' (" + name + ")");
        const std::string again = Path("renamed.cat");
        AnswerChoosers(std::string(), again);
        QVERIFY(window->ExecuteCommand(CommandId::SaveAs));
        QCOMPARE(Client().activeSubWindow()->windowTitle(),
                 "Inlay 'Photos' (" + QString::fromStdString(again) + ")");
    }

    // A catalogue with a structure window, a design window with its preview
    // and a search window: closed in every order, each goes cleanly.
    void windowsCloseInAnyOrder() {
        const std::string path = WriteCatalog("order.cat", {{"Photos", "1", "1"}});
        std::vector<int> order = {0, 1, 2, 3, 4};
        int rounds = 0;
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
        do {
            TCatalogWindow* window = OpenShown(path);
            window->SelectSlot(0);
            QVERIFY(window->ExecuteCommand(CommandId::OpenDisc));
            Client().setActiveSubWindow(window);
            QVERIFY(window->ExecuteCommand(CommandId::Booklet));
            auto* booklet = qobject_cast<TLabelDialog*>(Client().activeSubWindow()->widget());
            booklet->PrintOrPreview(false);
            Client().setActiveSubWindow(window);
            QVERIFY(SearchFor(*window, QStringLiteral("read")));
            window->Document().Remove(0);  // modified: the catalogue asks
            const std::vector<QPointer<QMdiSubWindow>> windows = {window, window->OpenView(0),
                                                                  booklet->HostingChild(), booklet->Preview(),
                                                                  Client().activeSubWindow()};
            for (const QPointer<QMdiSubWindow>& w : windows) QVERIFY(w);
            for (int i : order) {
                if (windows[static_cast<size_t>(i)]) windows[static_cast<size_t>(i)]->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            for (const QPointer<QMdiSubWindow>& w : windows) QVERIFY(!w);
            ++rounds;
        } while (std::next_permutation(order.begin(), order.end()));
        QCOMPARE(rounds, 120);
    }

    void openingAFileTwiceActivatesItsWindow() {
        std::string path = WriteCatalog("twice.cat", {{"Photos", "1", "1"}});
        std::string other = WriteCatalog("other.cat", {{"Music", "1", "1"}});
        TCatalogWindow* first = OpenShown(path);
        TCatalogWindow* second = OpenShown(other);
        QCOMPARE(Client().activeSubWindow(), second);
        for (TCatalogWindow* window : {first, second})  // the second not off beside the first
            QVERIFY(Client().viewport()->rect().contains(window->geometry()));
        std::string link = Path("link.cat");
        QCOMPARE(symlink(path.c_str(), link.c_str()), 0);
        QCOMPARE(OpenShown(dir_.path().toStdString() + "/./twice.cat"), first);
        QCOMPARE(Client().activeSubWindow(), first);
        Client().setActiveSubWindow(second);
        QCOMPARE(OpenShown(link), first);
        QCOMPARE(Client().subWindowList().size(), 2);

        // Dropping catalogues on the frame opens them the same way.
        std::string third = WriteCatalog("third.cat", {{"Films", "1", "1"}});
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(third)),
                      QUrl::fromLocalFile(QString::fromStdString(path)),
                      QUrl::fromLocalFile(dir_.path() + QStringLiteral("/notes.txt"))});
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Straight to the frame's handler: without a platform drag the
        // application would not deliver a drop.
        static_cast<QObject*>(app_->GetFrame())->event(&drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(Client().subWindowList().size(), 3);
        QCOMPARE(Client().activeSubWindow(), first);
    }
};

TEMBROLINE_GUI_TEST_MAIN(CatalogWindowTest)
#include "catalog_window_test.moc"
