#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "app/main_frame.h"
#include "app/main_win.h"
#include "app/my_app.h"
#include "catalog/qt/catalog_window.h"
#include "catalog/qt/disc_dialog.h"
#include "catalog/qt/dt_neu_dialog.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "platform/qt/ui_translation.h"
#include "resources/string_table.h"
#include "search/qt/find_result_model.h"
#include "tests/gui/gui_test_main.h"
#include "tests/gui/scripted_prompter.h"
#include "ui/qt/command_ids.h"
#include "ui/qt/help_window.h"

namespace {

QLocale LocaleNamed(const QString& name) {
    return name == QLatin1String("C") ? QLocale::c() : QLocale(name);
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The catalogue with each disc's free space blanked: it is the file system's,
// which other programs change between two scans. A disc's line has six
// fields (name, description, date, used, free, id); entry lines have more.
std::string WithoutFreeSpace(const std::string& catalog) {
    std::istringstream lines(catalog);
    std::string out, line;
    while (std::getline(lines, line)) {
        std::vector<size_t> separators;
        for (size_t i = 0; i < line.size(); ++i)
            if (line[i] == '\x01') separators.push_back(i);
        if (separators.size() == 5)
            line.replace(separators[3] + 1, separators[4] - separators[3] - 1, "FREE");
        out += line + '\n';
    }
    return out;
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::string Path(const std::string& name) { return dir_.path().toStdString() + "/" + name; }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
        TDTNeuDialog::SetVolumeLabelReader([](const std::string&) { return std::string(); });
        std::filesystem::create_directories(Path("disc/sub"));
        std::ofstream(Path("disc/sub/readme.txt")) << "hello";
        std::ofstream(Path("disc/notes.txt")) << "notes";
    }

    void menusAndMessagesFollowTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("cascade");
        QTest::addColumn<QString>("dateColumn");
        QTest::addColumn<QString>("saveQuestion");
        QTest::addColumn<QString>("newCatalog");
        QTest::addColumn<QString>("findColumns");
        const QString german = QStringLiteral("Wollen Sie die Einstellungen speichern ?");
        QTest::newRow("C") << "C"
                           << "&File"
                           << "&Cut\tStrg+X"
                           << "&Cascade\tUmschalt+F4"
                           << "Date" << german << "new.cat"
                           << "Name Folder Disc Catalogue Size Date";
        QTest::newRow("en") << "en_US"
                            << "&File"
                            << "&Cut\tCtrl+X"
                            << "&Cascade\tShift+F4"
                            << "Date"
                            << "Do you want to save the settings ?"
                            << "new.cat"
                            << "Name Folder Disc Catalogue Size Date";
        QTest::newRow("de") << "de_DE"
                            << "&Datei"
                            << "&Ausschneiden\tStrg+X" << QString::fromUtf8("Ü&berlappend\tUmschalt+F4")
                            << "Datum" << german << "new.cat"
                            << QString::fromUtf8("Name Ordner Datenträger Katalog Größe Datum");
    }

    // The frame's menus, the string table and the messages speak the language;
    // the C locale keeps the texts as they are written.
    void menusAndMessagesFollowTheLanguage() {
        QFETCH(QString, locale);
        UiTranslation translation(LocaleNamed(locale));
        QCOMPARE(translation.Language().isEmpty(), locale == QLatin1String("C"));
        translation.Install();
        ScriptedPrompter prompter;
        TMyApp app(&prompter);
        app.InitMainWindow(StartOptions{false, false});
        QTEST(app.GetFrame()->menuBar()->actions().first()->text(), "fileMenu");
        QTEST(app.GetFrame()->Action(CommandId::Cut)->text(), "cut");
        QTEST(app.GetFrame()->Action(CommandId::Cascade)->text(), "cascade");
        QTEST(FromCoreText(ResourceString(StringId::DateColumnTitle)), "dateColumn");
        QTEST(UiText::FromMarked("Wollen Sie die Einstellungen speichern ?"), "saveQuestion");
        // A file name stays what it is.
        QTEST(FromCoreText(ResourceString(StringId::NewCatalogName)), "newCatalog");
        FindResultModel hits;
        QStringList columns;
        for (int c = 0; c < hits.columnCount(); ++c) columns << hits.headerData(c, Qt::Horizontal).toString();
        QTEST(columns.join(QLatin1Char(' ')), "findColumns");
    }

    // Help pages follow the language where a page is translated, else stay English.
    void helpFollowsTheLanguageWhereTranslated_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("C") << "C" << 101 << "topic_101.html"
                           << "Tembroline Help - The catalogue window";
        QTest::newRow("en") << "en_US" << 101 << "topic_101.html"
                            << "Tembroline Help - The catalogue window";
        QTest::newRow("de") << "de_DE" << 101 << "topic_101_de.html"
                            << "Tembroline-Hilfe - Das Katalogfenster";
        QTest::newRow("de contents") << "de_DE" << 0 << "contents_de.html"
                                     << "Tembroline-Hilfe - Inhalt";
        QTest::newRow("de untranslated") << "de_DE" << 107 << "topic_107.html"
                                         << "Tembroline-Hilfe - Label properties and form setup";
    }
    void helpFollowsTheLanguageWhereTranslated() {
        QFETCH(QString, locale);
        QFETCH(int, topic);
        const QLocale wanted = LocaleNamed(locale);
        UiTranslation translation(wanted);
        translation.Install();
        QLocale::setDefault(wanted);
        THelpWindow help;
        help.ShowTopic(topic);
        QLocale::setDefault(QLocale::system());
        QTEST(help.Browser()->source().fileName(), "page");
        QTEST(help.windowTitle(), "title");
    }

    // One scan and one save in each language write the same catalogue.
    void whatIsStoredIsTheSameInEveryLanguage() {
        std::string first;
        for (const char* locale : {"C", "en_US", "de_DE"}) {
            UiTranslation translation(LocaleNamed(QString::fromLatin1(locale)));
            translation.Install();
            ScriptedPrompter prompter;
            const std::string saved = Path(std::string("saved_") + locale + ".cat");
            prompter.answerChooser = [this, saved](ChooserKind kind, const FileChooserRequest&,
                                                   std::string* path) {
                *path =
                    kind == ChooserKind::Folder || kind == ChooserKind::FolderOrImage ? Path("disc") : saved;
                return ChooserResult::Ok;
            };
            TMyApp app(&prompter);
            app.InitMainWindow(StartOptions{false, false});
            app.GetFrame()->show();
            QVERIFY(QTest::qWaitForWindowExposed(app.GetFrame()));
            QVERIFY(app.GetFrame()->DispatchCommand(CommandId::NewCatalog));
            auto* window = qobject_cast<TCatalogWindow*>(app.GetMainWin()->activeSubWindow());
            QVERIFY(window);
            prompter.answerDialog = ScriptedPrompter::Confirm<TDiscDialog>([](TDiscDialog& dialog) {
                dialog.NameEdit()->setText(QStringLiteral("Photos"));
                return true;
            });
            QVERIFY(window->ExecuteCommand(CommandId::NewDisc));
            QVERIFY(window->ExecuteCommand(CommandId::Save));
            const std::string bytes = FileBytes(saved);
            QVERIFY2(bytes.find("Photos") != std::string::npos, locale);
            if (first.empty())
                first = bytes;
            else
                QCOMPARE(WithoutFreeSpace(bytes), WithoutFreeSpace(first));
            app.GetMainWin()->CloseChildren();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

TEMBROLINE_GUI_TEST_MAIN(TranslationTest)
#include "translation_test.moc"
