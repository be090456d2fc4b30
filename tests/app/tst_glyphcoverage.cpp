/*
 * Lays out each native language name of the Language menu, and each text of every translation
 * source file, with the program's font and fails when any shaped glyph has index zero, the mark of
 * a character no font in the fallback chain could supply. initTestCase stores the font once.
 * languageNames and translatedTexts both pass their strings through missingCharacters, which
 * re-shapes characters one by one only after a failure, to name the culprits. translatedTexts runs
 * once per .ts file found in the source translations directory.
 */
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>

#include "app/languages.h"
#include "tests/testsupport/programfont.h"

// Every language name of the Language menu and every translated text must
// render with the program's font or one of its fallbacks: a missing font
// shows as empty boxes, which no other test notices.
class TestGlyphCoverage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void languageNames();
    void translatedTexts_data();
    void translatedTexts();

private:
    QFont font;
};

namespace {

// The characters of text that no font of the fallback chain has a glyph for.
QString missingCharacters(const QString& text, const QFont& font)
{
    // Lines are created until createLine returns an invalid line, so every character of the text
    // is shaped and shows up in glyphRuns.
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    while (line.isValid())
        line = layout.createLine();
    layout.endLayout();

    bool missing = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 index : run.glyphIndexes()) {
            // Glyph index 0 is a font's notdef glyph, the one drawn as an empty box.
            if (index == 0)
                missing = true;
        }
    }
    if (!missing)
        return {};
    // Name the characters so a failure says what is lacking.
    QString result;
    const QList<uint> codes = text.toUcs4();
    for (uint code : codes) {
        // Spaces and format characters are skipped so they are never named as missing.
        if (QChar::isSpace(code) || QChar::category(code) == QChar::Other_Format)
            continue;
        // Each character is laid out alone, so a zero glyph in this layout belongs to that
        // character.
        QTextLayout single(QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1), font);
        single.beginLayout();
        single.createLine();
        single.endLayout();
        for (const QGlyphRun& run : single.glyphRuns()) {
            if (run.glyphIndexes().contains(0u))
                result += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        }
    }
    // If no character fails on its own, for example when only a combination fails, the whole text
    // is returned so the result is still non-empty.
    return result.isEmpty() ? text : result;
}

// Collects the non-empty text of every translation and numerusform element; a file that cannot be
// opened gives an empty list, which translatedTexts fails on.
QStringList translations(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement
            && (xml.name() == u"translation" || xml.name() == u"numerusform")) {
            // IncludeChildElements gathers the text of nested elements instead of stopping with an
            // error at the first child.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.isEmpty())
                texts << text;
        }
    }
    return texts;
}

} // namespace

void TestGlyphCoverage::initTestCase()
{
    font = programFont();
}

void TestGlyphCoverage::languageNames()
{
    const auto codes = uiLanguageCodes();
    // The menu offers sixteen languages; a change to the table must change this count.
    QCOMPARE(codes.size(), 16);
    for (auto it = codes.cbegin(); it != codes.cend(); ++it) {
        const QString name = languageNativeName(it.key());
        QVERIFY2(missingCharacters(name, font).isEmpty(), qPrintable(name));
    }
}

void TestGlyphCoverage::translatedTexts_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(TRANSLATIONS_SOURCE_DIR));
    // Sorted by name so the rows keep a stable order between runs.
    for (const QString& name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestGlyphCoverage::translatedTexts()
{
    QFETCH(QString, path);
    const QStringList texts = translations(path);
    QVERIFY(!texts.isEmpty());
    QStringList failures;
    for (const QString& text : texts) {
        const QString missing = missingCharacters(text, font);
        if (!missing.isEmpty())
            failures << missing;
    }
    // Only the first ten failing texts are shown, joined by bars, to keep the message short.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 10).join(u" | ")));
}

QTEST_MAIN(TestGlyphCoverage)
#include "tst_glyphcoverage.moc"
