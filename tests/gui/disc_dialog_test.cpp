#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "catalog/qt/dt_aendern_dialog.h"
#include "catalog/qt/dt_neu_dialog.h"
#include "tests/gui/dialog_test_support.h"
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"
#include "ui/qt/app_context.h"

namespace {

DiscTransfer Transfer(const char* name, const char* description) {
    DiscTransfer transfer;
    std::strcpy(transfer.Name, name);
    std::strcpy(transfer.Description, description);
    return transfer;
}

}  // namespace

class DiscDialogTest : public QObject {
    Q_OBJECT

private:
    ScriptedPrompter prompter_;
    AppContext context_{prompter_};
    std::string label_;
    std::vector<std::string> labelQueries_;

private slots:
    void initTestCase() {
        TDTNeuDialog::SetVolumeLabelReader([this](const std::string& path) {
            labelQueries_.push_back(path);
            return label_;
        });
    }

    void newDiscProposesTheVolumeLabelOrTheFolderName_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("upper case") << "PHOTOS_2"
                                    << "Photos_2";
        QTest::newRow("mixed case kept") << "MyDisc"
                                         << "MyDisc";
        QTest::newRow("no label: the folder's name") << ""
                                                     << "photos";
        QTest::newRow("cut to 30") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                   << "Abcdefghijklmnopqrstuvwxyz0123";
        // 30 characters, not 30 bytes, as in QuickLabel and the command line.
        QTest::newRow("cut to 30 characters")
            << QString::fromUtf8("Fotos f\xC3\xBCr die Ferien in \xC3\x96sterreich")
            << QString::fromUtf8("Fotos f\xC3\xBCr die Ferien in \xC3\x96sterr");
    }

    void newDiscProposesTheVolumeLabelOrTheFolderName() {
        QFETCH(QString, label);
        QFETCH(QString, name);
        label_ = label.toStdString();
        labelQueries_.clear();
        // Shown again after a rejected name: the name is proposed anew, the description stays.
        DiscTransfer transfer = Transfer("Rejected", "typed before");
        TDTNeuDialog dialog(context_, nullptr, "/media/cdrom/photos", transfer);
        QCOMPARE(dialog.windowTitle(), QString("New: /media/cdrom/photos"));
        QCOMPARE(labelQueries_, std::vector<std::string>{"/media/cdrom/photos"});
        QCOMPARE(Control<QLineEdit>(dialog, 230)->text(), name);
        QCOMPARE(Control<QLineEdit>(dialog, 231)->text(), QString("typed before"));
    }

    // A path that is no UTF-8 is shown as the program shows such names elsewhere (read as CP1252).
    void newDiscCaptionShowsAPathThatIsNoUtf8() {
        label_.clear();
        DiscTransfer transfer;
        TDTNeuDialog dialog(context_, nullptr, "/media/\xE9t\xE9", transfer);
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8("New: /media/\xC3\xA9t\xC3\xA9"));
        QCOMPARE(Control<QLineEdit>(dialog, 230)->text(), QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
    }

    void okStoresBothEditsAndCancelNothing() {
        label_.clear();
        DiscTransfer transfer = Transfer("", "old");
        {
            TDTNeuDialog dialog(context_, nullptr, "/data", transfer);
            auto* name = Control<QLineEdit>(dialog, 230);
            QCOMPARE(name->maxLength(), 30);
            QCOMPARE(Control<QLineEdit>(dialog, 231)->maxLength(), 30);
            name->setText(QString::fromUtf8("Fotos \xC3\xBC \xE2\x82\xAC"));
            Control<QLineEdit>(dialog, 231)->setText("Holiday");
            prompter_.answerDialog = [](QDialog& shown) { Control<QPushButton>(shown, 1)->click(); };
            QCOMPARE(prompter_.RunDialog(dialog), int(QDialog::Accepted));
        }
        QCOMPARE(std::string(transfer.Name), std::string("Fotos \xC3\xBC \xE2\x82\xAC"));  // UTF-8
        QCOMPARE(std::string(transfer.Description), std::string("Holiday"));

        TDTAendernDialog rename(context_, nullptr, transfer);
        QCOMPARE(rename.windowTitle(), QString("Edit Disc"));
        QCOMPARE(Control<QLineEdit>(rename, 230)->text(), QString::fromUtf8("Fotos \xC3\xBC \xE2\x82\xAC"));
        Control<QLineEdit>(rename, 230)->setText("Changed");
        prompter_.answerDialog = [](QDialog& shown) { Control<QPushButton>(shown, 2)->click(); };
        QCOMPARE(prompter_.RunDialog(rename), int(QDialog::Rejected));
        prompter_.answerDialog = nullptr;
        QCOMPARE(std::string(transfer.Name), std::string("Fotos \xC3\xBC \xE2\x82\xAC"));
    }

    // The edits are named after their labels, whose mnemonics reach them.
    void fieldsAreNamedAndReachedByTheirLabels() {
        DiscTransfer transfer;
        TDTAendernDialog dialog(context_, nullptr, transfer);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const std::vector<std::pair<int, QString>> fields = {{230, "Name"}, {231, "Description"}};
        for (const auto& [id, name] : fields)
            QCOMPARE(QAccessible::queryAccessibleInterface(Control<QLineEdit>(dialog, id))
                         ->text(QAccessible::Name),
                     name);
        QTest::keyClick(&dialog, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Control<QLineEdit>(dialog, 231));
        QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Control<QLineEdit>(dialog, 230));
    }

    // New disc's archive box is reached by its mnemonic and takes its room:
    // no edit is squeezed below its height by the added row.
    void newDiscHasRoomForTheArchiveBox() {
        DiscTransfer transfer;
        TDTNeuDialog dialog(context_, nullptr, "/data", transfer);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCheckBox* box = dialog.ListArchivesBox();
        QVERIFY(box->isVisible());
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
            QVERIFY(edit->height() >= edit->sizeHint().height());
        QVERIFY(box->height() >= box->sizeHint().height());
        QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), box);
    }

    void helpButtonAndF1OpenTopic106() {
        prompter_.Clear();
        DiscTransfer transfer;
        TDTAendernDialog dialog(context_, nullptr, transfer);
        dialog.show();
        Control<QPushButton>(dialog, 9)->click();
        QTest::keyClick(Control<QLineEdit>(dialog, 231), Qt::Key_F1);
        QCOMPARE(prompter_.helpContexts, (std::vector<int>{106, 106}));
        QCOMPARE(prompter_.helpRequesters, (std::vector<QWidget*>{&dialog, &dialog}));
        QVERIFY(dialog.isVisible());
    }
};

TEMBROLINE_GUI_TEST_MAIN(DiscDialogTest)
#include "disc_dialog_test.moc"
