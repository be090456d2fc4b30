/*
 * Qt .ts files are read with QXmlStreamReader into messages keyed by context, source text and
 * comment. For each of the two families, program ("language") and update dialogs ("update"), every
 * language file is compared message by message with the English one. Other tests check the English
 * texts, count the update file's messages per context, run lupdate over the code to find messages
 * the files lack, and load the compiled .qm files from the resources. The source folder, project
 * folder and lupdate path come from the TRANSLATIONS_SOURCE_DIR, PROJECT_SOURCE_DIR and
 * LUPDATE_EXECUTABLE macros.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

// The translation sources of the sixteen languages: every message must be
// translated in every file, so a text added to the code without its
// translations fails here instead of showing an "IDS_" key or English.

namespace {

const QStringList kCodes = {"ae", "cn", "da", "de", "du", "en", "fr", "gr",
                            "it", "jp", "no", "pr", "ru", "sp", "sw", "tk"};

struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    // Set from the attribute numerus="yes"; such a message takes its forms from numerusform
    // elements.
    bool numerus = false;
    // True only when the translation element has no type attribute, so "unfinished" counts as not
    // finished.
    bool finished = false;
    // A message that is not plural holds its one translation here; a plural one holds a text for
    // each plural form.
    QStringList forms;

    // The fields are joined with U+001F so they cannot run together: ("A", "BC", "") and ("AB",
    // "C", "") give different keys.
    QString key() const { return context + QChar(0x1F) + source + QChar(0x1F) + comment; }
};

struct TsFile
{
    QString error;
    QList<TsMessage> messages;
};

// When the file cannot be opened, only error is set and messages stay empty.
TsFile readTs(const QString &path)
{
    TsFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("cannot open ") + path;
        return result;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            // A name element outside a message sets the context for every message that follows it.
            if (name == u"name" && !inMessage) {
                context = xml.readElementText();
            } else if (name == u"message") {
                message = TsMessage();
                message.context = context;
                message.numerus = xml.attributes().value("numerus") == u"yes";
                inMessage = true;
            } else if (inMessage && name == u"source") {
                message.source = xml.readElementText();
            } else if (inMessage && name == u"comment") {
                message.comment = xml.readElementText();
            } else if (inMessage && name == u"translation") {
                const auto type = xml.attributes().value("type");
                // Vanished and obsolete messages are dropped: clearing inMessage keeps the closing
                // message tag from appending them.
                if (type == u"vanished" || type == u"obsolete")
                    inMessage = false;
                message.finished = type.isEmpty();
                // The whole text, child elements included, is read for a message that is not
                // plural; a plural one's translation element only holds numerusform children.
                if (!message.numerus)
                    message.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (inMessage && name == u"numerusform") {
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // A message is appended only when its closing tag is reached.
            if (inMessage)
                result.messages << message;
            inMessage = false;
        }
    }
    // On an XML error, the messages read so far are kept alongside the error text.
    if (xml.hasError())
        result.error = path + QStringLiteral(": ") + xml.errorString();
    return result;
}

QString sourceDir()
{
    return QStringLiteral(TRANSLATIONS_SOURCE_DIR);
}

// The placeholders of a text as a sorted list with repeats: "%1 of %1" needs
// both, a localised "%L1" is not a plain "%1", and a count's "%n" counts too.
// A plural form may leave out %n (Arabic's "one" or "two" forms can).
QStringList placeholders(const QString &text, bool numerus = false)
{
    // The pattern matches %1 to %99, each with an optional L, and %n. For example, "%L1 of %1"
    // gives the sorted list ["%1", "%L1"].
    static const QRegularExpression re(QStringLiteral("%(?:L?[1-9][0-9]?|n)"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const QString p = it.next().captured();
        // In plural messages %n is dropped on both sides of the comparison, so a form may leave it
        // out.
        if (!(numerus && p == QLatin1String("%n")))
            found << p;
    }
    found.sort();
    return found;
}

} // namespace

class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void complete_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("code");
        // Two families times sixteen codes make 32 rows, named like "language_de" or "update_sw".
        for (const QString family : {"language", "update"})
            for (const QString &code : kCodes)
                QTest::addRow("%s_%s", qPrintable(family), qPrintable(code)) << family << code;
    }

    // Every file of a family holds the English file's messages, each one
    // finished, non-empty and with the English text's placeholders.
    void complete()
    {
        QFETCH(QString, family);
        QFETCH(QString, code);
        const TsFile english = readTs(sourceDir() + "/" + family + "_en.ts");
        QVERIFY2(english.error.isEmpty(), qPrintable(english.error));
        const TsFile ts = readTs(sourceDir() + "/" + family + "_" + code + ".ts");
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));

        // Each key maps to the English file's first form, which is the text the placeholders are
        // checked against.
        QHash<QString, QString> englishText;
        for (const TsMessage &m : english.messages)
            englishText.insert(m.key(), m.forms.value(0));

        QStringList faults;
        QSet<QString> seen;
        for (const TsMessage &m : ts.messages) {
            const QString where = m.context + " \"" + m.source + "\": ";
            seen.insert(m.key());
            if (!englishText.contains(m.key()))
                faults << where + "not in the English file";
            if (!m.finished)
                faults << where + "unfinished";
            // A message with no forms, or with any empty form, fails.
            if (m.forms.isEmpty() || m.forms.contains(QString()))
                faults << where + "empty translation";
            // A key that the English file lacks is compared with its own source text instead.
            const QString reference = englishText.value(m.key(), m.source);
            for (const QString &form : m.forms)
                if (placeholders(form, m.numerus) != placeholders(reference, m.numerus))
                    faults << where + "placeholders differ in \"" + form + "\"";
        }
        // An English message that this file never listed is reported as missing.
        for (const TsMessage &m : english.messages)
            if (!seen.contains(m.key()))
                faults << m.context + " \"" + m.source + "\": missing";
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // A file with no messages at all fails even though it gave no faults.
        QVERIFY(!ts.messages.isEmpty());
    }

    // The English program file gives every key its English text; plain
    // English sources stay as they are, save the one the program words
    // differently.
    void englishResolvesKeys()
    {
        const TsFile english = readTs(sourceDir() + "/language_en.ts");
        QVERIFY2(english.error.isEmpty(), qPrintable(english.error));
        QStringList faults;
        for (const TsMessage &m : english.messages) {
            const QString text = m.forms.value(0);
            // Keys starting with "IDS_" need a real English text, while plain sources must
            // translate to themselves. The only exception is the FileInfoFrame message "Document
            // Type".
            if (m.source.startsWith("IDS_")) {
                if (text.isEmpty() || text.startsWith("IDS_"))
                    faults << m.context + " " + m.source + ": no English text";
            } else if (!m.numerus && text != m.source
                       && !(m.context == "FileInfoFrame" && m.source == "Document Type")) {
                faults << m.context + " \"" + m.source + "\": English reads \"" + text + "\"";
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The update dialogs' texts: 30 in the download window (its counts and
    // durations as plural messages, an installer that fails its signature
    // check, a changed one and a download stopped at its cap), 8 in the
    // notifications (3 of them for an address that is not https).
    void updateContexts()
    {
        const TsFile english = readTs(sourceDir() + "/update_en.ts");
        QVERIFY2(english.error.isEmpty(), qPrintable(english.error));
        QMap<QString, int> perContext;
        for (const TsMessage &m : english.messages)
            ++perContext[m.context];
        QCOMPARE(perContext.value("Downloader"), 30);
        QCOMPARE(perContext.value("Updater"), 8);
        // Exactly two contexts may exist, so a message in any third context fails.
        QCOMPARE(perContext.size(), 2);
    }

    // lupdate over the code and the forms finds no message that the
    // translation files lack; the update dialogs' code and form belong to
    // the update files, and those hold exactly the messages their code has.
    void sourcesCovered_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("exact");
        // The program's files may hold messages the code no longer has; the update files must
        // match the code exactly.
        QTest::newRow("program") << "language" << false;
        QTest::newRow("update dialogs") << "update" << true;
    }

    void sourcesCovered()
    {
        QFETCH(QString, family);
        QFETCH(bool, exact);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString out = dir.filePath("current.ts");
        const QString root = QStringLiteral(PROJECT_SOURCE_DIR);
        const QStringList update = {root + "/src/update"};
        QStringList sources;
        if (family == "update") {
            sources = update;
        } else {
            // The program family scans each folder directly under src, except src/update.
            for (const QFileInfo &info : QDir(root + "/src").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
                sources << info.absoluteFilePath();
            for (const QString &path : update)
                sources.removeAll(path);
        }
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // The output goes to a temporary current.ts, without source locations, so the checked-in
        // files are left unchanged.
        lupdate.start(QStringLiteral(LUPDATE_EXECUTABLE),
                      QStringList{"-silent", "-locations", "none"} + sources + QStringList{"-ts", out});
        // lupdate has 120 seconds to finish.
        QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

        const TsFile current = readTs(out);
        QVERIFY2(current.error.isEmpty(), qPrintable(current.error));
        const TsFile english = readTs(sourceDir() + "/" + family + "_en.ts");
        QSet<QString> known;
        for (const TsMessage &m : english.messages)
            known.insert(m.key());
        QStringList missing;
        for (const TsMessage &m : current.messages) {
            // Each key found in the code is removed from the known set. Afterwards, the set holds
            // only the file's messages that the code no longer has.
            if (!known.remove(m.key()))
                missing << m.context + " \"" + m.source + "\"";
        }
        QVERIFY2(missing.isEmpty(), qPrintable("run scripts/update-translations.sh (or, for the update dialogs, "
                                                "edit update_en.ts) and translate:\n"
                                                + missing.join('\n')));
        // Only the update family fails on these leftover messages.
        if (exact)
            QVERIFY2(known.isEmpty(), qPrintable("no longer in the code: " + QStringList(known.values()).join(", ")));
    }

    void compiledIn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English key") << ":/qm/language_en" << "MainWindow" << "IDS_HELP" << "Help";
        QTest::newRow("German key") << ":/qm/language_de" << "MainWindow" << "IDS_HELP" << "Hilfe";
        QTest::newRow("Japanese plain text") << ":/qm/language_jp" << "MainWindow" << "Language" << "言語";
        QTest::newRow("update, Swedish") << ":/update/update_sw" << "Downloader" << "Stop" << "Stoppa";
        QTest::newRow("update, Arabic") << ":/update/update_ae" << "Downloader" << "Error" << "خطأ";
        QTest::newRow("open filter name") << ":/qm/language_de" << "QObject" << "All Images" << "Alle Bilder";
        QTest::newRow("download label, French spacing") << ":/update/update_fr" << "Downloader"
                                                        << "Time remaining: %1" << QString::fromUtf8("Temps restant\u00a0: %1");
        // These rows check Qt's own texts, loaded from the qtbase files in the resources.
        QTest::newRow("Qt texts of our own, Swedish") << ":/qt/qtbase_sv" << "QPlatformTheme" << "Cancel" << "Avbryt";
        QTest::newRow("Qt texts of our own, Greek") << ":/qt/qtbase_el" << "QFileDialog" << "Look in:"
                                                    << QString::fromUtf8("Αναζήτηση σε:");
    }

    // lrelease's output reaches the program's resources.
    void compiledIn()
    {
        QFETCH(QString, file);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QTranslator translator;
        QVERIFY2(translator.load(file), qPrintable(file));
        // Context and source are passed as UTF-8 bytes, as QTranslator::translate takes them.
        QCOMPARE(translator.translate(context.toUtf8().constData(), source.toUtf8().constData()), expected);
    }

    void everyLanguageCompiledIn()
    {
        for (const QString &code : kCodes) {
            QTranslator program, update;
            // Both the program file and the update file of every language must load from the
            // resources.
            QVERIFY2(program.load(":/qm/language_" + code), qPrintable(code));
            QVERIFY2(update.load(":/update/update_" + code), qPrintable(code));
        }
    }
};

// No QApplication is needed, because these tests only read files, run a process and load
// translators.
QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
