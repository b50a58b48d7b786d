#include <string>

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/message_box.h"
#include "platform/qt/disc_source_chooser.h"
#include "platform/qt/file_choosers.h"
#include "platform/qt/qt_message_box.h"
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"

class PlatformDialogsTest : public QObject {
    Q_OBJECT

private:
    ScriptedPrompter runner_;

    // Presses the button of role on the message box run next.
    void AnswerBox(QMessageBox::StandardButton button, QString* seenText, QMessageBox::Icon* seenIcon) {
        runner_.answerDialog = [=](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            QVERIFY(box);
            *seenText = box->text();
            *seenIcon = box->icon();
            box->button(button)->click();
        };
    }

private slots:
    void messageBoxShowsTheFlagsAndAnswersTheButton_data() {
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("result");
        using namespace MessageBoxFlags;
        QTest::newRow("yes/no, no") << unsigned(YesNo | IconQuestion) << int(QMessageBox::No)
                                    << int(QMessageBox::Question) << int(IdNo);
        QTest::newRow("yes/no/cancel, cancel")
            << unsigned(YesNoCancel | IconExclamation) << int(QMessageBox::Cancel)
            << int(QMessageBox::Warning) << int(IdCancel);
        QTest::newRow("ok, stop") << unsigned(Ok | IconStop) << int(QMessageBox::Ok)
                                  << int(QMessageBox::Critical) << int(IdOk);
        QTest::newRow("ok/cancel, information")
            << unsigned(OkCancel | IconInformation) << int(QMessageBox::Ok) << int(QMessageBox::Information)
            << int(IdOk);
    }

    void messageBoxShowsTheFlagsAndAnswersTheButton() {
        QFETCH(unsigned, flags);
        QFETCH(int, button);
        QFETCH(int, icon);
        QFETCH(int, result);
        QString text;
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        AnswerBox(QMessageBox::StandardButton(button), &text, &seenIcon);
        // UTF-8 in, the same characters on the box.
        QCOMPARE(ShowQtMessageBox(runner_, nullptr,
                                  "Gr\xC3\xBC\xC3\x9F"
                                  "e",
                                  "Tembroline 1.2", flags),
                 result);
        QCOMPARE(text, QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                         "e"));
        QCOMPARE(int(seenIcon), icon);
    }

    // Names in a message are shown as they are, not read as markup: a disc
    // named "<s>Struck" is not struck through.
    void messageBoxShowsTextAsItIs() {
        const QString shown = QStringLiteral("Shall disc '<s>Struck' really be removed from catalog ?");
        Qt::TextFormat format = Qt::RichText;
        QString labelText;
        runner_.answerDialog = [&](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            QVERIFY(box);
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label) {
                format = label->textFormat();
                labelText = label->text();
            }
            box->button(QMessageBox::No)->click();
        };
        QCOMPARE(ShowQtMessageBox(runner_, nullptr, shown.toStdString(), "Tembroline 1.2",
                                  MessageBoxFlags::YesNo | MessageBoxFlags::IconQuestion),
                 int(IdNo));
        QCOMPARE(labelText, shown);
        QCOMPARE(int(format), int(Qt::PlainText));
    }

    void catalogFilterBecomesQtNameFilters() {
        QCOMPARE(QtNameFilters("All Files (*.*)|*.*|catalogs (*.cat)|*.cat|"),
                 std::string("All Files (*);;catalogs (*.cat)"));
        QCOMPARE(QtNameFilters("Texts|*.txt;*.doc|"), std::string("Texts (*.txt *.doc)"));
        QCOMPARE(QtNameFilters(""), std::string());
    }

    // The chooser shows the request's title and filter and returns the chosen
    // path; Cancel leaves the path as it was.
    void choosersShowTheRequestAndAnswerThePath() {
        QTemporaryDir dir;
        const QString catalog = dir.filePath("music.cat");
        FileChooserRequest request;
        request.title = "Open catalog";
        request.filter = "All Files (*.*)|*.*|catalogs (*.cat)|*.cat|";
        request.filterIndex = 2;
        request.initialFolder = dir.path().toStdString();

        struct Seen {
            QString title, filter;
        } seen;
        auto answer = [&](const QString& choose) {
            runner_.answerDialog = [=, &seen](QDialog& shown) {
                auto* dialog = qobject_cast<QFileDialog*>(&shown);
                QVERIFY(dialog);
                seen = {dialog->windowTitle(), dialog->selectedNameFilter()};
                if (choose.isEmpty()) {
                    dialog->reject();
                } else {
                    if (dialog->fileMode() == QFileDialog::Directory)
                        dialog->setDirectory(choose);
                    else
                        dialog->selectFile(choose);
                    QMetaObject::invokeMethod(dialog, "accept");
                }
            };
        };
        std::string path;
        answer(catalog);
        QCOMPARE(RunFileChooser(runner_, nullptr, ChooserKind::SaveFile, request, &path), ChooserResult::Ok);
        QCOMPARE(QString::fromStdString(path), catalog);
        QCOMPARE(seen.title, QString("Open catalog"));
        QCOMPARE(seen.filter, QString("catalogs (*.cat)"));

        QVERIFY(QDir(dir.path()).mkdir("disc"));
        answer(dir.filePath("disc"));
        QCOMPARE(RunFileChooser(runner_, nullptr, ChooserKind::Folder, request, &path), ChooserResult::Ok);
        QCOMPARE(QString::fromStdString(path), dir.filePath("disc"));

        path = "unchanged";
        answer(QString());
        QCOMPARE(RunFileChooser(runner_, nullptr, ChooserKind::OpenFile, request, &path),
                 ChooserResult::Cancel);
        QCOMPARE(path, std::string("unchanged"));
    }

    // New disc's chooser: the media listed with label, place and size, then
    // a folder or a disc image; each button named for screen readers.
    void discSourceChooserListsMediaFirst() {
        MountedMedium disc;
        disc.MountPoint = "/media/cdrom";
        disc.Label = "Holiday";
        disc.Used = "734003200";
        disc.Optical = true;
        MountedMedium stick;
        stick.MountPoint = "/media/stick";
        stick.Used = "1048576";
        struct Case {
            QString button;
            TDiscSourceChooser::Choice choice;
        } cases[] = {{"Read medium", TDiscSourceChooser::Choice::Medium},
                     {"Folder", TDiscSourceChooser::Choice::Folder},
                     {"Disc image", TDiscSourceChooser::Choice::Image}};
        for (const Case& c : cases) {
            TDiscSourceChooser chooser(nullptr, QStringLiteral("Read"), {disc, stick});
            auto* list = chooser.findChild<QListView*>();
            QVERIFY(list);
            QCOMPARE(list->model()->rowCount(), 2);
            QCOMPARE(list->model()->index(0, 0).data().toString(),
                     QStringLiteral("Disc Holiday   /media/cdrom   700.0 MB used"));
            QCOMPARE(list->model()->index(1, 0).data().toString(),
                     QStringLiteral("Medium (no label)   /media/stick   1.0 MB used"));
            list->setCurrentIndex(list->model()->index(1, 0));
            QPushButton* button = nullptr;
            for (QPushButton* b : chooser.findChildren<QPushButton*>())
                if (b->accessibleName() == c.button) button = b;
            QVERIFY2(button, qPrintable(c.button));
            button->click();
            QCOMPARE(chooser.result(), int(QDialog::Accepted));
            QCOMPARE(chooser.Chosen(), c.choice);
            if (c.choice == TDiscSourceChooser::Choice::Medium)
                QCOMPARE(chooser.MediumPath(), std::string("/media/stick"));
        }
        TDiscSourceChooser none(nullptr, QStringLiteral("Read"), {});
        QVERIFY(!none.findChild<QListView*>()->isVisibleTo(&none));
        for (QPushButton* b : none.findChildren<QPushButton*>())
            QVERIFY(b->accessibleName() != QStringLiteral("Read medium") || !b->isVisibleTo(&none));
    }
};

TEMBROLINE_GUI_TEST_MAIN(PlatformDialogsTest)
#include "platform_dialogs_test.moc"
