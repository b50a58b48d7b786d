#include "label/qt/label_dialog.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "catalog/datentraeger_data.h"
#include "catalog/datentraeger_list.h"
#include "catalog/disc_name.h"
#include "catalog/qt/catalog_window.h"
#include "catalog/qt/quick_label.h"
#include "label/label_tree.h"
#include "label/qt/bitmap_button.h"
#include "label/qt/font_chooser.h"
#include "label/qt/label_tree_model.h"
#include "platform/qt/qt_text.h"
#include "platform/system_colors.h"
#include "platform/volume_label.h"
#include "platform/winstr.h"
#include "render/printout_zindo.h"
#include "render/qt/preview_window.h"
#include "render/qt/print_progress_dialog.h"
#include "tests/gui/dialog_test_support.h"
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"
#include "ui/qt/app_context.h"
#include "ui/qt/base_mdi_child.h"
#include "ui/qt/command_ids.h"

namespace {

void AddFile(EntryList& entries, const char* depth, const char* name) {
    entries.AddFields(depth, "0", name, "1", "20240101", "120000", "A");
}

// Folders A (with sub/deep.txt) and C (with c1.txt) and a few files in the root.
std::shared_ptr<SDatentraegerData> SampleDisc(const char* filter, const char* levels) {
    auto disc = std::make_shared<SDatentraegerData>();
    disc->SetName("DISC");
    disc->Entries = std::make_shared<EntryList>();
    EntryList& e = *disc->Entries;
    e.AddFields("0", "1", "C");
    AddFile(e, "1", "c1.txt");
    e.AddFields("0", "1", "A");
    e.AddFields("1", "1", "sub");
    AddFile(e, "2", "deep.txt");
    AddFile(e, "0", "B.TXT");
    AddFile(e, "0", "REPORT.TXT");
    AddFile(e, "0", "REPORT.V2.TXT");
    AddFile(e, "0", "notes.doc");
    for (PrintFormat* f : {static_cast<PrintFormat*>(&disc->MutableBookletFormat()),
                           static_cast<PrintFormat*>(&disc->MutableInlayFormat())}) {
        CopyCut(f->Titel, "Backup 2024");
        CopyCut(f->Titel2, "Backup");
        CopyCut(f->Fusszeile, "Footer");
        CopyCut(f->Schriftgrad, "8");
        CopyCut(f->Spalten, "2");
        CopyCut(f->Dateien, filter);
        CopyCut(f->Tiefe, levels);
        f->Linien = 1;
        f->Loaded = 1;
    }
    disc->MutableBookletFonts().Loaded = disc->MutableInlayFonts().Loaded = 1;
    return disc;
}

// The texts the tree view shows, in order, indented by two blanks per level.
QStringList Shown(QTreeView* view) {
    QStringList shown;
    for (QModelIndex i = view->model()->index(0, 0); i.isValid(); i = view->indexBelow(i)) {
        int depth = 0;
        for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) ++depth;
        shown << QString(depth * 2, QLatin1Char(' ')) + i.data().toString();
    }
    return shown;
}

// The listing the design prints now, as "level kind text marker" lines.
QStringList Exported(const TLabelDialog& dialog) {
    QStringList lines;
    for (const ListingLine& l : dialog.Design().Tree().ExportTree())
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(l.level)
                     .arg(static_cast<int>(l.kind))
                     .arg(QString::fromLatin1(l.text.c_str()))
                     .arg(QLatin1Char(static_cast<char>(l.marker)));
    return lines;
}

QModelIndex Find(QTreeView* view, const QString& text) {
    const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                       Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
}

void ChooseLevels(TLabelDialog& dialog, int levels) {
    Control<QComboBox>(dialog, 244)->setCurrentIndex(levels - 1);  // as a user's pick: refreshes
}

// The word boxes of a PDF as pdftotext gives them, without the document's own header.
QStringList WordBoxes(const QString& pdf) {
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!run.waitForFinished(20000)) return {QStringLiteral("pdftotext did not finish")};
    QStringList words;
    for (const QString& line : QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("<word")) || line.contains(QLatin1String("<page")))
            words << line.trimmed();
    return words;
}

// The whole content of a file, empty when there is none.
QByteArray FileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs action once the print progress of a job is up.
void WhenPrinting(QObject* context, const std::function<void(TPrintProgressDialog&)>& action) {
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, action] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<TPrintProgressDialog*>(widget);
            if (!progress || !progress->isVisible()) continue;
            poll->stop();
            poll->deleteLater();
            action(*progress);
            return;
        }
    });
    poll->start(0);
}

}  // namespace

class LabelDialogTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;
    ScriptedPrompter prompter_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<QMdiArea> area_;
    std::vector<std::shared_ptr<SDatentraegerData>> discs_;  // outlive the windows of a test

    std::shared_ptr<SDatentraegerData> Keep(std::shared_ptr<SDatentraegerData> disc) {
        discs_.push_back(disc);
        return disc;
    }

    TLabelDialog* Open(LabelKind kind, SDatentraegerData* disc, TLabelDialog::StoredHandler stored = {}) {
        TLabelDialog* dialog = TLabelDialog::Open(*context_, kind, disc, "test.cat", std::move(stored));
        return dialog;
    }

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        context_ = std::make_unique<AppContext>(prompter_);
        area_ = std::make_unique<QMdiArea>();
        context_->SetChildArea(area_.get());
        area_->resize(1000, 800);
        area_->show();
        area_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(area_.get()));
    }

    void cleanup() {
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
        area_->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        discs_.clear();
        prompter_.Clear();
        prompter_.answerMessage = {};
        prompter_.answerDialog = {};
        prompter_.answerPrintDialog = {};
    }

    void openingShowsTheDisc() {
        for (LabelKind kind : {LabelKind::Booklet, LabelKind::Inlay}) {
            auto disc = Keep(SampleDisc("*.*", "1"));
            TLabelDialog* dialog = Open(kind, disc.get());
            TBaseMDIChild* child = dialog->HostingChild();
            QVERIFY(child);
            const bool booklet = kind == LabelKind::Booklet;
            QCOMPARE(child->windowTitle(), booklet ? QStringLiteral("Booklet 'DISC' (test.cat)")
                                                   : QStringLiteral("Inlay 'DISC' (test.cat)"));
            QVERIFY(!child->windowIcon().isNull());
            QCOMPARE(Control<QLineEdit>(*dialog, 230)->text(), QStringLiteral("Backup 2024"));
            // A stored Tiefe of "1" opens as "1", not "10".
            QCOMPARE(Control<QComboBox>(*dialog, 244)->currentText(), QStringLiteral("1"));
            // Offset2 only for the inlay, and never ticked on opening.
            auto* offset2 = Control<QCheckBox>(*dialog, 251);
            QCOMPARE(offset2->isVisibleTo(dialog), !booklet);
            QVERIFY(!offset2->isChecked());
            QVERIFY(!dialog->Modified());
            QCOMPARE(dialog->focusWidget(), Control<QWidget>(*dialog, 230));

            const std::pair<int, QString> named[] = {{230, QStringLiteral("Title")},
                                                     {231, QStringLiteral("Title/Border")},
                                                     {232, QStringLiteral("Footer")},
                                                     {210, QStringLiteral("Title font")},
                                                     {211, QStringLiteral("Title/Border font")},
                                                     {212, QStringLiteral("Footer font")},
                                                     {213, QStringLiteral("Listing font")},
                                                     {241, QStringLiteral("Font size")},
                                                     {250, QStringLiteral("Lines")},
                                                     {242, QStringLiteral("Columns")},
                                                     {214, QStringLiteral("Print preview")},
                                                     {215, QStringLiteral("Print")},
                                                     {243, QStringLiteral("Filter")},
                                                     {216, QStringLiteral("Refresh")},
                                                     {244, QStringLiteral("Levels")},
                                                     {251, QStringLiteral("Offset2")}};
            for (const auto& [id, name] : named) {
                QAccessibleInterface* accessible =
                    QAccessible::queryAccessibleInterface(Control<QWidget>(*dialog, id));
                QVERIFY(accessible);
                QCOMPARE(accessible->text(QAccessible::Name), name);
            }
            // Tab walks the controls in the order of the layout.
            const int order[] = {230, 210, 231, 211, 232, 212, 241, 213, 250, 242, 214, 215, 243, 216, 244};
            Control<QWidget>(*dialog, 230)->setFocus();
            for (int id : order) {
                QWidget* focus = QApplication::focusWidget();
                QVERIFY2(focus == Control<QWidget>(*dialog, id) ||
                             Control<QWidget>(*dialog, id)->isAncestorOf(focus),
                         qPrintable(QString::number(id)));
                QTest::keyClick(focus, Qt::Key_Tab);
            }
            QCOMPARE(QApplication::focusWidget(),
                     booklet ? Control<QWidget>(*dialog, 222) : Control<QWidget>(*dialog, 251));

            // The tree takes the rest of the window; its hidden column header
            // (read by screen readers) names it too.
            auto* tree = Control<QTreeView>(*dialog, 222);
            QCOMPARE(tree->model()->headerData(0, Qt::Horizontal).toString(),
                     QStringLiteral("Directories and files"));
            child->resize(700, 700);
            QApplication::processEvents();
            const int before = tree->height();
            child->resize(700, 800);
            QApplication::processEvents();
            QCOMPARE(tree->height(), before + 100);
            child->close();
        }
    }

    // Names in any script show in the design tree and its caption as they are.
    void treeShowsNamesInAnyScript() {
        auto disc = Keep(SampleDisc("*.*", "2"));
        disc->SetName("Диск 日本");
        disc->Entries->AddFields("0", "1", "Музыка");
        AddFile(*disc->Entries, "1", "Кино - Группа крови.mp3");
        AddFile(*disc->Entries, "0", "σοφία 👍🏽.txt");
        TLabelDialog* dialog = Open(LabelKind::Booklet, disc.get());
        QCOMPARE(dialog->HostingChild()->windowTitle(), QString::fromUtf8("Booklet 'Диск 日本' (test.cat)"));
        const QStringList shown = Shown(Control<QTreeView>(*dialog, 222));
        QCOMPARE(shown.first(), QString::fromUtf8("Диск 日本"));
        QVERIFY(shown.contains(QString::fromUtf8("  Музыка")));
        QVERIFY(shown.contains(QString::fromUtf8("    Кино - Группа крови.mp3")));
        QVERIFY(shown.contains(QString::fromUtf8("  σοφία 👍🏽.txt")));
        // Letters Windows-1252 lacks sort after the Latin ones.
        QVERIFY(shown.indexOf(QString::fromUtf8("  Музыка")) >
                shown.indexOf(QStringLiteral("  REPORT.V2.TXT")));
        dialog->HostingChild()->close();
    }

    void emptyDefaultFilterGivesNoTreeUntilApplied() {
        auto disc = Keep(SampleDisc("", "3"));
        TLabelDialog* dialog = Open(LabelKind::Booklet, disc.get());
        auto* tree = Control<QTreeView>(*dialog, 222);
        QCOMPARE(tree->model()->rowCount(), 0);
        QVERIFY(Exported(*dialog).isEmpty());
        auto* filter = Control<QComboBox>(*dialog, 243);
        filter->setCurrentIndex(filter->findText(QStringLiteral("*.*")));
        QCOMPARE(tree->model()->rowCount(), 0);  // chosen, not yet applied
        QTest::keyClick(filter->lineEdit(), Qt::Key_Return);
        QCOMPARE(tree->model()->rowCount(), 1);
        QVERIFY(dialog->Modified());
        QCOMPARE(Shown(tree), (QStringList{"DISC", "  A", "    sub", "      deep.txt", "  B.TXT", "  C",
                                           "    c1.txt", "  notes.doc", "  REPORT.TXT", "  REPORT.V2.TXT"}));
    }

    void filterTexts_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("directories only")
            << "<directories only>" << QStringList{"DISC", "  A", "    sub", "  C"};
        QTest::newRow("txt and doc") << "*.txt;*.doc"
                                     << QStringList{"DISC",           "  A",         "    sub",
                                                    "      deep.txt", "  B.TXT",     "  C",
                                                    "    c1.txt",     "  notes.doc", "  REPORT.TXT"};
        QTest::newRow("typed") << "*.v2.txt"
                               << QStringList{"DISC", "  A", "    sub", "  C", "  REPORT.V2.TXT"};
    }

    void filterTexts() {
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        auto disc = Keep(SampleDisc("", "3"));
        TLabelDialog* dialog = Open(LabelKind::Inlay, disc.get());
        auto* box = Control<QComboBox>(*dialog, 243);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), filter);
        QTest::mouseClick(Control<TBitmapButton>(*dialog, 216), Qt::LeftButton);
        QCOMPARE(Shown(Control<QTreeView>(*dialog, 222)), shown);
    }

    void levelsAndHandChangedBranches() {
        auto disc = Keep(SampleDisc("*.*", "1"));
        TLabelDialog* dialog = Open(LabelKind::Booklet, disc.get());
        auto* tree = Control<QTreeView>(*dialog, 222);
        // Levels 1: the root's entries; folders with content exported with "+"; B.TXT between A and C.
        QCOMPARE(Exported(*dialog),
                 (QStringList{"0 1 DISC -", "1 0 A +", "1 2 B.TXT 0", "1 0 C +", "1 2 notes.doc 0",
                              "1 2 REPORT.TXT 0", "1 2 REPORT.V2.TXT 0"}));
        QCOMPARE(Shown(tree).mid(0, 4), (QStringList{"DISC", "  A", "  B.TXT", "  C"}));

        ChooseLevels(*dialog, 3);
        QVERIFY(tree->isExpanded(Find(tree, QStringLiteral("A"))));
        tree->collapse(Find(tree, QStringLiteral("A")));  // by hand
        QCOMPARE(Exported(*dialog).mid(1, 2), (QStringList{"1 0 A +", "1 2 B.TXT 0"}));
        // The refresh button with unchanged texts keeps it, as does Enter.
        QTest::mouseClick(Control<TBitmapButton>(*dialog, 216), Qt::LeftButton);
        QTest::keyClick(Control<QLineEdit>(*dialog, 230), Qt::Key_Return);
        QVERIFY(!tree->isExpanded(Find(tree, QStringLiteral("A"))));
        QCOMPARE(Exported(*dialog)[1], QStringLiteral("1 0 A +"));
        // Another Levels value applies the expansion again.
        ChooseLevels(*dialog, 2);
        QVERIFY(tree->isExpanded(Find(tree, QStringLiteral("A"))));
        QCOMPARE(Exported(*dialog).mid(1, 3), (QStringList{"1 0 A -", "2 0 sub +", "1 2 B.TXT 0"}));
    }

    void columnsTwelvePrintsOneColumn() {
        auto disc = Keep(SampleDisc("*.*", "3"));
        TLabelDialog* dialog = Open(LabelKind::Booklet, disc.get());
        auto* columns = Control<QComboBox>(*dialog, 242);
        columns->lineEdit()->selectAll();
        QTest::keyClicks(columns->lineEdit(), QStringLiteral("12"));
        QCOMPARE(columns->currentText(), QStringLiteral("12"));
        LabelDesign design = dialog->Design();
        QCOMPARE(design.BuildPrintJob(SheetSettings(), SystemColors::Classic(), 96, 600, false).Columns, 1);
    }

    void enterOnAFontButtonOpensTheChooser() {
        auto disc = Keep(SampleDisc("*.*", "3"));
        TLabelDialog* dialog = Open(LabelKind::Booklet, disc.get());
        int opened = 0;
        prompter_.answerDialog = ScriptedPrompter::Confirm<TFontChooser>([&](TFontChooser&) {
            ++opened;
            return false;
        });
        auto* button = Control<TBitmapButton>(*dialog, 211);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(opened, 1);
        QVERIFY(!dialog->Modified());  // a cancelled choice is no change
        prompter_.answerDialog = ScriptedPrompter::Confirm<TFontChooser>([&](TFontChooser& chooser) {
            chooser.SelectFamily(QStringLiteral("DejaVu Serif"));
            return true;
        });
        QTest::keyClick(button, Qt::Key_Return);
        QVERIFY(dialog->Modified());
        // The dialog's own fonts changed, not the disc's.
        QCOMPARE(std::string(dialog->Design().Fonts().Fonts[Title2].LogFont.lfFaceName),
                 std::string("DejaVu Serif"));
        QVERIFY(std::string(disc->BookletFonts().Fonts[Title2].LogFont.lfFaceName) != "DejaVu Serif");
    }

    void closingAsksAndStores() {
        auto disc = Keep(SampleDisc("*.*", "3"));
        int stored = 0;
        // Unchanged: no question.
        Open(LabelKind::Inlay, disc.get(), [&] { ++stored; })->HostingChild()->close();
        QVERIFY(prompter_.messages.empty());

        // No: the disc stays as it was.
        TLabelDialog* dialog = Open(LabelKind::Inlay, disc.get(), [&] { ++stored; });
        Control<QLineEdit>(*dialog, 231)->setText(QStringLiteral("Spine"));
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
        QVERIFY(dialog->HostingChild()->close());
        QCOMPARE(prompter_.messages.size(), size_t(1));
        QCOMPARE(prompter_.messages[0].text, std::string("Wollen Sie die Einstellungen speichern ?"));
        QCOMPARE(prompter_.messages[0].caption, std::string("Inlay 'DISC' (test.cat)"));
        QCOMPARE(std::string(disc->InlayFormat().Titel2), std::string("Backup"));
        QCOMPARE(disc->Modified, uint8_t(0));

        // Yes: every value goes into the disc's inlay format, Offset2 never.
        dialog = Open(LabelKind::Inlay, disc.get(), [&] { ++stored; });
        Control<QLineEdit>(*dialog, 231)->setText(QStringLiteral("Spine"));
        Control<QCheckBox>(*dialog, 250)->setChecked(false);
        Control<QCheckBox>(*dialog, 251)->setChecked(true);
        auto* filter = Control<QComboBox>(*dialog, 243);
        filter->lineEdit()->selectAll();
        QTest::keyClicks(filter->lineEdit(), QStringLiteral("*.mp3"));  // not applied: stored all the same
        ChooseLevels(*dialog, 5);
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdYes); };
        QVERIFY(dialog->HostingChild()->close());
        QCOMPARE(stored, 1);
        QCOMPARE(disc->Modified, uint8_t(1));
        QCOMPARE(std::string(disc->InlayFormat().Titel2), std::string("Spine"));
        QCOMPARE(std::string(disc->InlayFormat().Dateien), std::string("*.mp3"));
        QCOMPARE(std::string(disc->InlayFormat().Tiefe), std::string("5"));
        QCOMPARE(disc->InlayFormat().Linien, 0);
        QCOMPARE(std::string(disc->BookletFormat().Titel2), std::string("Backup"));

        // A disc without a name never asks.
        prompter_.Clear();
        disc->SetName("");
        dialog = Open(LabelKind::Booklet, disc.get());
        Control<QLineEdit>(*dialog, 230)->setText(QStringLiteral("Changed"));
        QVERIFY(dialog->HostingChild()->close());
        QVERIFY(prompter_.messages.empty());
    }

    void discWithoutEntriesShowsOnlyTheDisc() {
        auto disc = Keep(SampleDisc("*.*", "3"));
        disc->Entries.reset();
        TLabelDialog* dialog = Open(LabelKind::Booklet, disc.get());
        QCOMPARE(Shown(Control<QTreeView>(*dialog, 222)), QStringList{"DISC"});
        QCOMPARE(Exported(*dialog), QStringList{"0 1 DISC 0"});
        dialog->PrintOrPreview(false);
        QVERIFY(dialog->CurrentPrintout());
        QCOMPARE(dialog->CurrentPrintout()->LineCount(), 1);
    }

    void previewFollowsTheDesign() {
        auto disc = Keep(SampleDisc("*.*", "3"));
        for (int i = 0; i < 400; ++i)
            AddFile(*disc->Entries, "0", ("many_" + std::to_string(i) + ".txt").c_str());
        TLabelDialog* dialog = Open(LabelKind::Inlay, disc.get());
        QTest::mouseClick(Control<TBitmapButton>(*dialog, 214), Qt::LeftButton);
        QPointer<TPreviewWindow> preview = dialog->Preview();
        QVERIFY(preview);
        TPrintoutZindo* first = dialog->CurrentPrintout();
        QCOMPARE(preview->CurrentPrintout(), first);
        QTRY_VERIFY(preview->PageCount() > 1);  // counted when first painted
        QCOMPARE(preview->windowTitle(), QStringLiteral("Page view: Page 1 of %1").arg(preview->PageCount()));
        QVERIFY(preview->ExecuteCommand(CommandId::NextPage));
        QCOMPARE(preview->Page(), 2);

        // A second request replaces the pages in the same window and shows page 1.
        Control<QLineEdit>(*dialog, 230)->setText(QStringLiteral("Second"));
        QVERIFY(dialog->ExecuteCommand(CommandId::PrintPreview));
        QCOMPARE(dialog->Preview(), preview.data());
        QVERIFY(dialog->CurrentPrintout() != first);
        QCOMPARE(preview->CurrentPrintout(), dialog->CurrentPrintout());
        QCOMPARE(preview->Page(), 1);

        // Print in the preview prints through the dialog, print dialog first.
        prompter_.printDialogRanges.clear();
        QVERIFY(preview->ExecuteCommand(CommandId::Print));
        QCOMPARE(prompter_.printDialogRanges.size(), size_t(1));

        // Closing the preview gives the focus back to its design window, not to
        // whichever child the area would activate next.
        auto* other = area_->addSubWindow(new QWidget);
        other->show();
        area_->setActiveSubWindow(preview);
        QVERIFY(preview->close());
        QTRY_COMPARE(area_->activeSubWindow(), dialog->HostingChild());
        delete other;

        // Closing the design window closes its preview.
        QTest::mouseClick(Control<TBitmapButton>(*dialog, 214), Qt::LeftButton);
        preview = dialog->Preview();
        QVERIFY(preview);
        QVERIFY(dialog->HostingChild()->close());
        QVERIFY(!preview || !preview->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void commandsOfTheWindow() {
        auto disc = Keep(SampleDisc("*.*", "3"));
        TLabelDialog* dialog = Open(LabelKind::Booklet, disc.get());
        for (int id : {CommandId::PrintPreview, CommandId::Print, CommandId::Booklet, CommandId::Inlay,
                       CommandId::Help})
            QCOMPARE(dialog->QueryCommand(id), CommandState::Enabled);
        const int before = area_->subWindowList().size();
        QVERIFY(dialog->ExecuteCommand(CommandId::Inlay));
        QCOMPARE(area_->subWindowList().size(), before + 1);
        QCOMPARE(area_->activeSubWindow()->windowTitle(), QStringLiteral("Inlay 'DISC' (test.cat)"));
        QVERIFY(dialog->ExecuteCommand(CommandId::Help));
        QCOMPARE(prompter_.helpContexts.back(), 104);
    }

    // Closing a catalogue window first asks the design windows on its discs:
    // a Yes there writes into the catalogue, which then asks to be saved. A
    // Cancel there leaves every window open.
    void closingTheCatalogClosesItsDesignWindowsFirst() {
        QTemporaryDir dir;
        TDatentraegerList list;
        list.AddDisc(*SampleDisc("*.*", "2"));
        // A file name beyond ASCII reads the same in every caption.
        const std::string path = dir.filePath(QStringLiteral("M\u00fcll.cat")).toStdString();
        QCOMPARE(list.Save(path), 0);
        TCatalogWindow* window = TCatalogWindow::OpenFile(*context_, path);
        QVERIFY(window);
        QCOMPARE(window->QueryCommand(CommandId::Booklet), CommandState::Disabled);  // nothing selected
        window->SelectSlot(0);
        QCOMPARE(window->QueryCommand(CommandId::Inlay), CommandState::Enabled);
        QVERIFY(window->ExecuteCommand(CommandId::Booklet));
        QPointer<TLabelDialog> dialog = qobject_cast<TLabelDialog*>(area_->activeSubWindow()->widget());
        QVERIFY(dialog);
        QCOMPARE(dialog->HostingChild()->windowTitle(),
                 QStringLiteral("Booklet 'DISC' (%1)").arg(QString::fromStdString(path)));
        QCOMPARE(dialog->Disc(), window->Document().Catalog().Disc(0));  // the catalogue's own record
        Control<QLineEdit>(*dialog, 230)->setText(QStringLiteral("Changed"));
        QVERIFY(!window->Document().CountsAsModified());

        prompter_.answerMessage = [](const PromptedMessage& m) {
            return int(m.text.rfind("Wollen", 0) == 0 ? IdYes : IdCancel);
        };
        QVERIFY(!window->close());  // the catalogue's own question answered Cancel
        QCOMPARE(prompter_.messages.size(), size_t(2));
        QCOMPARE(prompter_.messages[0].text, std::string("Wollen Sie die Einstellungen speichern ?"));
        QVERIFY(prompter_.messages[1].text.rfind("Catalog '", 0) == 0);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(std::string(window->Document().Catalog().Disc(0)->BookletFormat().Titel),
                 std::string("Changed"));
        QVERIFY(window->Document().CountsAsModified());

        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
        QVERIFY(window->close());
        QVERIFY(!dialog || !dialog->isVisible());
    }

    // A design window opened from another one on a catalogue's disc edits
    // the same record: it asks its question and goes with the catalogue too.
    void designWindowsOpenedFromADesignWindowCloseWithTheCatalog() {
        QTemporaryDir dir;
        TDatentraegerList list;
        list.AddDisc(*SampleDisc("*.*", "2"));
        const std::string path = dir.filePath(QStringLiteral("sibling.cat")).toStdString();
        QCOMPARE(list.Save(path), 0);
        QPointer<TCatalogWindow> window = TCatalogWindow::OpenFile(*context_, path);
        window->SelectSlot(0);
        QVERIFY(window->ExecuteCommand(CommandId::Booklet));
        auto* booklet = qobject_cast<TLabelDialog*>(area_->activeSubWindow()->widget());
        QVERIFY(booklet->ExecuteCommand(CommandId::Inlay));
        QPointer<TLabelDialog> inlay = qobject_cast<TLabelDialog*>(area_->activeSubWindow()->widget());
        QVERIFY(inlay && inlay != booklet);
        QCOMPARE(inlay->Disc(), window->Document().Catalog().Disc(0));
        Control<QLineEdit>(*inlay, 232)->setText(QStringLiteral("Inlay footer"));
        prompter_.Clear();
        prompter_.answerMessage = [](const PromptedMessage& m) {
            return int(m.text.rfind("Wollen", 0) == 0 ? IdYes : IdCancel);
        };
        QVERIFY(!window->close());  // the catalogue's own question answered Cancel
        QVERIFY(inlay && inlay->isVisible());
        QCOMPARE(std::string(window->Document().Catalog().Disc(0)->InlayFormat().Fusszeile),
                 std::string("Inlay footer"));
        QVERIFY(window->Document().CountsAsModified());

        // The same when the catalogue is destroyed without its close round.
        window->SelectSlot(0);
        QVERIFY(window->ExecuteCommand(CommandId::Inlay));
        booklet = qobject_cast<TLabelDialog*>(area_->activeSubWindow()->widget());
        QVERIFY(booklet->ExecuteCommand(CommandId::Booklet));
        inlay = qobject_cast<TLabelDialog*>(area_->activeSubWindow()->widget());
        QVERIFY(inlay && inlay != booklet);
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!inlay);
    }

    // The frame asks every child before it closes any: a design window asked
    // before its catalogue asks once, not again when the catalogue closes it.
    void closingTheFrameAsksEachDesignWindowOnce() {
        QTemporaryDir dir;
        TDatentraegerList list;
        list.AddDisc(*SampleDisc("*.*", "2"));
        const std::string path = dir.filePath(QStringLiteral("frame.cat")).toStdString();
        QCOMPARE(list.Save(path), 0);
        TCatalogWindow* window = TCatalogWindow::OpenFile(*context_, path);
        window->SelectSlot(0);
        QVERIFY(window->ExecuteCommand(CommandId::Inlay));
        auto* dialog = qobject_cast<TLabelDialog*>(area_->activeSubWindow()->widget());
        Control<QLineEdit>(*dialog, 232)->setText(QStringLiteral("New footer"));
        prompter_.Clear();
        prompter_.answerMessage = [](const PromptedMessage& m) {
            return int(m.text.rfind("Wollen", 0) == 0 ? IdYes : IdNo);
        };
        // As the frame does: the design window first, then the catalogue.
        QList<QMdiSubWindow*> children = area_->subWindowList(QMdiArea::StackingOrder);
        std::reverse(children.begin(), children.end());
        for (QMdiSubWindow* child : children) QVERIFY(static_cast<TBaseMDIChild*>(child)->CanClose());
        for (QMdiSubWindow* child : children) static_cast<TBaseMDIChild*>(child)->CloseApproved();
        QCOMPARE(prompter_.messages.size(), size_t(2));
        QCOMPARE(prompter_.messages[0].text, std::string("Wollen Sie die Einstellungen speichern ?"));
        QVERIFY(prompter_.messages[1].text.rfind("Catalog '", 0) == 0);
    }

    void quickLabelOfAFolder() {
        QTemporaryDir folder;
        QDir(folder.path()).mkdir(QStringLiteral("Docs"));
        for (const char* name : {"Docs/a.txt", "b.doc"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        LabelDefaults& defaults = context_->Defaults();
        CopyCut(defaults.BookletFormat.Titel, "Quick");
        CopyCut(defaults.BookletFormat.Dateien, "*.*");
        CopyCut(defaults.BookletFormat.Tiefe, "2");

        // Cancelled: nothing opens.
        const int before = area_->subWindowList().size();
        QVERIFY(!QuickLabel(*context_, area_.get(), LabelKind::Booklet));
        QCOMPARE(area_->subWindowList().size(), before);
        QCOMPARE(prompter_.chooserRequests.back().title, std::string("Read new directory structure"));

        prompter_.answerChooser = [&](ChooserKind kind, const FileChooserRequest&, std::string* path) {
            if (kind != ChooserKind::Folder) return ChooserResult::Cancel;
            *path = folder.path().toStdString();
            return ChooserResult::Ok;
        };
        QPointer<TLabelDialog> dialog = QuickLabel(*context_, area_.get(), LabelKind::Booklet);
        QVERIFY(dialog);
        // Without a volume label the folder's own name.
        const std::string path = folder.path().toStdString();
        const std::string label = VolumeLabel(path);
        const QString name =
            label.empty() ? QFileInfo(folder.path()).fileName() : FromCoreText(ProposedDiscName(label, path));
        QCOMPARE(dialog->HostingChild()->windowTitle(),
                 QStringLiteral("Booklet '%1' (%2)").arg(name, folder.path()));
        QCOMPARE(Control<QLineEdit>(*dialog, 230)->text(), QStringLiteral("Quick"));
        QCOMPARE(Shown(Control<QTreeView>(*dialog, 222)).mid(1),
                 (QStringList{"  b.doc", "  Docs", "    a.txt"}));

        // The record goes with the design windows: a second one on it outlives the first.
        QVERIFY(dialog->ExecuteCommand(CommandId::Inlay));
        QPointer<TLabelDialog> inlay = qobject_cast<TLabelDialog*>(area_->activeSubWindow()->widget());
        QVERIFY(inlay && inlay != dialog);
        QCOMPARE(inlay->Disc(), dialog->Disc());
        dialog->HostingChild()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        QCOMPARE(inlay->Disc()->Entries->Count(), 3);
        QCOMPARE(std::string(inlay->Disc()->Name()), ToCoreText(name));
        prompter_.answerChooser = {};
    }

    // "Print to file (PDF)" from the design window or its preview writes the
    // file whole or not at all: a full disc or a cancelled job leaves the old
    // file as it was and a failure is reported; a FIFO, a device or a folder
    // is refused with a message before anything is drawn (never waited on).
    void printToFileIsWholeOrNothing() {
        enum class Target { OldFile, Fifo, Device, Folder };
        enum class Event { None, FullDisc, Cancel };
        struct Case {
            const char* name;
            Target target;
            Event event;
            bool fromPreview;
            const char* reason;  // in the message; null: written, no message
        };
        const Case cases[] = {
            {"design window", Target::OldFile, Event::None, false, nullptr},
            {"preview", Target::OldFile, Event::None, true, nullptr},
            {"full disc", Target::OldFile, Event::FullDisc, false, "could not be made whole"},
            {"full disc, preview", Target::OldFile, Event::FullDisc, true, "could not be made whole"},
            {"cancelled", Target::OldFile, Event::Cancel, false, ""},
            {"fifo", Target::Fifo, Event::None, false, "not a regular file"},
            {"device", Target::Device, Event::None, false, "not a regular file"},
            {"folder", Target::Folder, Event::None, true, "Is a directory"},
        };
        const QByteArray old = "%PDF-1.4\nthe good old label\n%%EOF\n";
        for (const Case& c : cases) {
            QTemporaryDir dir;
            QString target = dir.filePath(QStringLiteral("label.pdf"));
            int fifoReader = -1;
            switch (c.target) {
                case Target::OldFile: {
                    QFile file(target);
                    QVERIFY(file.open(QIODevice::WriteOnly));
                    file.write(old);
                    break;
                }
                case Target::Fifo:
                    QCOMPARE(mkfifo(target.toLocal8Bit().constData(), 0600), 0);
                    // A reader, so that a writer that opens it is not stuck for good.
                    fifoReader = open(target.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
                    break;
                case Target::Device:
                    target = QStringLiteral("/dev/null");
                    break;
                case Target::Folder:
                    target = dir.path();
                    break;
            }
            auto disc = Keep(SampleDisc("*.*", "3"));
            TLabelDialog* dialog = Open(LabelKind::Booklet, disc.get());
            prompter_.Clear();
            prompter_.answerMessage = [](const PromptedMessage&) { return int(IdYes); };
            prompter_.answerPrintDialog = [&](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(target);
                return true;
            };
            if (c.event == Event::Cancel)
                WhenPrinting(this, [](TPrintProgressDialog& progress) {
                    QTest::mouseClick(progress.findChild<QPushButton*>(), Qt::LeftButton);
                });
            struct rlimit saved;
            getrlimit(RLIMIT_FSIZE, &saved);
            if (c.event == Event::FullDisc) {
                std::signal(SIGXFSZ, SIG_IGN);
                struct rlimit small = saved;
                small.rlim_cur = 8192;
                setrlimit(RLIMIT_FSIZE, &small);
            }
            if (c.fromPreview) {
                dialog->PrintOrPreview(false);
                QVERIFY(dialog->Preview());
                dialog->Preview()->ExecuteCommand(CommandId::Print);
            } else {
                QTest::mouseClick(Control<TBitmapButton>(*dialog, 215), Qt::LeftButton);
            }
            setrlimit(RLIMIT_FSIZE, &saved);
            if (fifoReader >= 0) close(fifoReader);

            std::vector<std::string> failures;
            for (const PromptedMessage& m : prompter_.messages)
                if (m.text.rfind("Unable to print", 0) == 0) failures.push_back(m.text);
            const QByteArray written = c.target == Target::OldFile ? FileContent(target) : QByteArray();
            if (!c.reason) {
                QVERIFY2(failures.empty(), c.name);
                QVERIFY2(written.startsWith("%PDF-") && written.size() > old.size(), c.name);
                QVERIFY2(written.trimmed().endsWith("%%EOF"), c.name);
            } else {
                QCOMPARE(failures.size(), size_t(*c.reason ? 1 : 0));
                if (*c.reason) {
                    QVERIFY2(failures[0].find(c.reason) != std::string::npos, failures[0].c_str());
                    QVERIFY2(failures[0].find(ToNativePath(target)) != std::string::npos,
                             failures[0].c_str());
                }
                if (c.target == Target::OldFile) QCOMPARE(written, old);
                struct stat st;
                QCOMPARE(stat(target.toLocal8Bit().constData(), &st), 0);  // not replaced by a file
                if (c.target == Target::Fifo) QVERIFY(S_ISFIFO(st.st_mode));
            }
            QVERIFY2(area_->isEnabled(), c.name);
            cleanup();
        }
    }

    // Closing a design window while its label prints waits for the job: the
    // window stays (nothing of the job can be deleted under it), the pages all
    // go out, and the window closes, asking its question, once the job is over.
    // The program is busy meanwhile, its window disabled.
    void closingWhilePrintingWaitsForTheJob() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("big.pdf"));
        auto disc = Keep(SampleDisc("*.*", "3"));
        TLabelDialog* dialog = Open(LabelKind::Booklet, disc.get());
        Control<QLineEdit>(*dialog, 230)->setText(QStringLiteral("Changed"));
        QPointer<TBaseMDIChild> child = dialog->HostingChild();
        prompter_.answerMessage = [](const PromptedMessage&) { return int(IdNo); };
        prompter_.answerPrintDialog = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        bool closedDuringJob = true, busy = false, windowEnabled = true;
        WhenPrinting(this, [&](TPrintProgressDialog&) {
            busy = context_->Busy().Running();
            windowEnabled = area_->isEnabled();
            closedDuringJob = child->close();  // the close button of the child
            // As the event loop would, with the job still on the stack.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        prompter_.Clear();
        QTest::mouseClick(Control<TBitmapButton>(*dialog, 215), Qt::LeftButton);
        QVERIFY(!closedDuringJob);
        QVERIFY(busy);
        QVERIFY(!windowEnabled);
        QVERIFY(!context_->Busy().Running());
        QVERIFY(FileContent(pdf).trimmed().endsWith("%%EOF"));
        QTRY_VERIFY(!child);
        size_t questions = 0;
        for (const PromptedMessage& m : prompter_.messages) questions += m.text.rfind("Wollen", 0) == 0;
        QCOMPARE(questions, size_t(1));
    }

    // One drawing code for the window and the command line: the same disc and
    // settings printed to PDF through the print dialog give the same text positions.
    void printedPdfEqualsTheCommandLine() {
        const QByteArray cli = qgetenv("TEMBROLINE_CLI");
        if (cli.isEmpty()) QSKIP("TEMBROLINE_CLI is not set");
        QTemporaryDir out;
        auto disc = Keep(SampleDisc("*.*", "2"));
        TDatentraegerList catalog;
        catalog.AddDisc(*disc);
        const QString catalogPath = out.filePath(QStringLiteral("discs.cat"));
        QCOMPARE(catalog.Save(catalogPath.toStdString()), 0);

        for (LabelKind kind : {LabelKind::Booklet, LabelKind::Inlay}) {
            const bool booklet = kind == LabelKind::Booklet;
            const QString windowPdf = out.filePath(booklet ? QStringLiteral("window-booklet.pdf")
                                                           : QStringLiteral("window-inlay.pdf"));
            const QString cliPdf =
                out.filePath(booklet ? QStringLiteral("cli-booklet.pdf") : QStringLiteral("cli-inlay.pdf"));
            TLabelDialog* dialog = Open(kind, disc.get());
            // A user without a printer: "Print to file (PDF)", A4, the whole sheet.
            prompter_.answerPrintDialog = [&](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(windowPdf);
                printer.setPageSize(QPageSize(QPageSize::A4));
                printer.setFullPage(true);
                printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
                return true;
            };
            prompter_.answerMessage = [](const PromptedMessage&) { return int(IdYes); };  // orientation
            QTest::mouseClick(Control<TBitmapButton>(*dialog, 215), Qt::LeftButton);
            QVERIFY(QFile::exists(windowPdf));

            QProcess run;
            run.start(QString::fromLocal8Bit(cli),
                      {QStringLiteral("label"), catalogPath, QStringLiteral("DISC"),
                       booklet ? QStringLiteral("--booklet") : QStringLiteral("--inlay"),
                       QStringLiteral("-o"), cliPdf});
            QVERIFY(run.waitForFinished(60000));
            QCOMPARE(run.exitCode(), 0);
            const QStringList window = WordBoxes(windowPdf);
            QVERIFY(window.size() > 10);
            QCOMPARE(window, WordBoxes(cliPdf));
            dialog->HostingChild()->close();
        }
    }
};

TEMBROLINE_GUI_TEST_MAIN(LabelDialogTest)
#include "label_dialog_test.moc"
