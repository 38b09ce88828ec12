// Czech transcription of names and addresses into Windows-1250
// ==============================================================
//
// Whatever Windows-1250 holds stays as it is (Czech, Slovak, Polish,
// Hungarian, German letters, digits, punctuation).
//
// Cyrillic, as Czech newspapers and the Czech orthography rules transcribe
// Russian:
//
//   а a     ж ž     н n     ф f     ъ –
//   б b     з z     о o     х ch    ы y
//   в v     и i     п p     ц c     ь –
//   г g     й j     р r     ч č     э e
//   д d     к k     с s     ш š     ю ju
//   е e     л l     т t     щ šč    я ja
//   ё jo    м m     у u
//
//   е is je at the start of a word, after a vowel and after ъ ь; де те не
//     are dě tě ně (Медведев Medveděv, Нева Něva, Сергей Sergej).
//   ё ю я soften д т н before them and lose their j: дё ďo, тя ťa, ню ňu
//     (Артём Arťom); after ж ч ш щ they lose it too: жё žo (Хрущёв Chruščov).
//   ь softens д т н (дь ď, ть ť, нь ň), otherwise it is dropped; ъ is
//     dropped; after either е ё и о ю я are je jo ji jo ju ja (Ильич Iljič,
//     Наталья Natalja, Дьяков Ďjakov, Подъячев Podjačev).
//   Ukrainian, when the text holds є і ї or ґ: г h, ґ g, е e, є je (дє тє нє
//     dě tě ně), и y, і i, ї ji; an apostrophe before я ю є ї ё is dropped as
//     ъ is (Мʼясоїд Mjasojid, Гнатюк Євген Hnaťuk Jevhen).
//   Belarusian ў u.
//   Serbian and Macedonian, when the text holds ђ ј љ њ ћ џ ѓ ќ or ѕ: ђ đ,
//     ј j, љ lj, њ nj, ћ ć, џ dž, ѓ g, ќ k (ǵ ḱ, which Windows-1250 lacks),
//     ѕ dz, е e everywhere (Недељко Nedeljko).
//   Bulgarian cannot be told from Russian: щ is šč (not št), ъ is dropped
//     (not ă).
//   Other Cyrillic letters (ә, ң...) through ICU as below.
//
// Greek, by the Czech transcription of modern Greek; accents and diaeresis
// are dropped, but a diaeresis on the second vowel or an accent on the first
// keeps two vowels apart (Μάιος Maios, Αϊτή Aiti):
//
//   α a     η i     ν n     τ t     αι e    αυ av, af before θ κ ξ π σ τ φ χ ψ
//   β v     θ th    ξ x     υ y     ει i       and at the end of a word
//   γ g     ι i     ο o     φ f     οι i    ευ ev, ef;  ηυ iv, if
//   δ d     κ k     π p     χ ch    υι i    γγ ng;  γκ ng, at the start g
//   ε e     λ l     ρ r     ψ ps    ου u    γξ nx;  γχ nch;  τζ dz
//   ζ z     μ m     σ ς s   ω o             μπ mb, at the start b
//                                           ντ nd, at the start d
//   γι before a vowel at the start of a word is j (Γιώργος Jorgos), elsewhere
//   γ g, ι i (Γεώργιος Georgios, Παναγιώτης Panagiotis).
//
// Case follows the source: Щукин Ščukin, ЩУКИН ŠČUKIN; the second letter of
// a digraph is a capital when the next letter is one or the whole word is in
// capitals.
//
// Any other script through ICU's Any-Latin. Then, and for a Latin letter
// Windows-1250 lacks, the letter's marks are taken off one by one until it
// holds what is left (山田 shān tián → shan tián, ấ → a); a letter without
// marks becomes its ASCII letters (ø o, æ ae, þ th); anything else (an emoji)
// is dropped.

#include "base/transcription.h"

#include "base/cp1250.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <QList>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace {

// Which letters the text's Cyrillic is written with.
enum class Alphabet { any, ukrainian, serbian };

// What a letter is for the letter after it.
enum class Kind { consonant, vowel, sign, softenable, hushing };

struct CyrillicLetter {
    char16_t letter; // small
    Alphabet alphabet;
    Kind kind;
    std::u16string_view afterConsonant;
    std::u16string_view initial; // at the start of a word, after a vowel
    std::u16string_view afterSign; // after ъ, ь, an apostrophe
    std::u16string_view afterSoftenable; // after д т н
    std::u16string_view afterHushing; // after ж ч ш щ
    std::u16string_view soft = {}; // д т н before a letter that softens them
    bool softens = false;
};

constexpr CyrillicLetter same(
    char16_t letter, std::u16string_view latin, Kind kind = Kind::consonant, Alphabet alphabet = Alphabet::any)
{
    return { letter, alphabet, kind, latin, latin, latin, latin, latin };
}

using enum Kind;
constexpr auto ukrainian = Alphabet::ukrainian;
constexpr auto serbian = Alphabet::serbian;
constexpr auto any = Alphabet::any;

// The rows of an alphabet come before the row for any, which they override.
constexpr std::array cyrillicLetters = {
    // letter, alphabet, kind, after a consonant, initial, after ъ ь, after д т н, after ж ч ш щ, д т н before it
    same(u'г', u"h", consonant, ukrainian),
    same(u'е', u"e", vowel, ukrainian),
    same(u'и', u"y", vowel, ukrainian),
    same(u'е', u"e", vowel, serbian),
    CyrillicLetter { u'е', any, vowel, u"e", u"je", u"je", u"ě", u"e" },
    CyrillicLetter { u'ё', any, vowel, u"jo", u"jo", u"jo", u"o", u"o", {}, true },
    CyrillicLetter { u'ю', any, vowel, u"ju", u"ju", u"ju", u"u", u"u", {}, true },
    CyrillicLetter { u'я', any, vowel, u"ja", u"ja", u"ja", u"a", u"a", {}, true },
    CyrillicLetter { u'и', any, vowel, u"i", u"i", u"ji", u"i", u"i" },
    CyrillicLetter { u'о', any, vowel, u"o", u"o", u"jo", u"o", u"o" },
    CyrillicLetter { u'є', any, vowel, u"je", u"je", u"je", u"ě", u"e" },
    CyrillicLetter { u'ь', any, sign, u"", u"", u"", u"", u"", {}, true },
    same(u'ъ', u"", sign),
    same(u'\'', u"", sign),
    CyrillicLetter { u'д', any, softenable, u"d", u"d", u"d", u"d", u"d", u"ď" },
    CyrillicLetter { u'т', any, softenable, u"t", u"t", u"t", u"t", u"t", u"ť" },
    CyrillicLetter { u'н', any, softenable, u"n", u"n", u"n", u"n", u"n", u"ň" },
    same(u'ж', u"ž", hushing),
    same(u'ч', u"č", hushing),
    same(u'ш', u"š", hushing),
    same(u'щ', u"šč", hushing),
    same(u'а', u"a", vowel),
    same(u'у', u"u", vowel),
    same(u'ы', u"y", vowel),
    same(u'э', u"e", vowel),
    same(u'і', u"i", vowel),
    same(u'ї', u"ji", vowel),
    same(u'б', u"b"),
    same(u'в', u"v"),
    same(u'г', u"g"),
    same(u'ґ', u"g"),
    same(u'з', u"z"),
    same(u'й', u"j"),
    same(u'к', u"k"),
    same(u'л', u"l"),
    same(u'м', u"m"),
    same(u'п', u"p"),
    same(u'р', u"r"),
    same(u'с', u"s"),
    same(u'ф', u"f"),
    same(u'х', u"ch"),
    same(u'ц', u"c"),
    same(u'ў', u"u"),
    same(u'ђ', u"đ"),
    same(u'ј', u"j"),
    same(u'љ', u"lj"),
    same(u'њ', u"nj"),
    same(u'ћ', u"ć"),
    same(u'џ', u"dž"),
    same(u'ѓ', u"g"),
    same(u'ќ', u"k"),
    same(u'ѕ', u"dz"),
};

constexpr std::u16string_view ukrainianLetters = u"єіїґЄІЇҐ";
constexpr std::u16string_view serbianLetters = u"ђјљњћџѓќѕЂЈЉЊЋЏЃЌЅ";
constexpr std::u16string_view apostrophes = u"'\u2019\u02BC";
// The letters before which an apostrophe separates as ъ does.
constexpr std::u16string_view iotated = u"яюєїёЯЮЄЇЁ";

// Where a group of Greek letters is written as its row says.
enum class Place { anywhere, wordStart, wordStartBeforeVowel, beforeVoiceless };

struct GreekLetters {
    std::u16string_view letters; // small
    std::u16string_view latin;
    Place place = Place::anywhere;
};

// The first row that fits is taken.
constexpr std::array greekLetters = {
    GreekLetters { u"γι", u"j", Place::wordStartBeforeVowel },
    GreekLetters { u"μπ", u"b", Place::wordStart },
    GreekLetters { u"μπ", u"mb" },
    GreekLetters { u"ντ", u"d", Place::wordStart },
    GreekLetters { u"ντ", u"nd" },
    GreekLetters { u"γκ", u"g", Place::wordStart },
    GreekLetters { u"γκ", u"ng" },
    GreekLetters { u"γγ", u"ng" },
    GreekLetters { u"γξ", u"nx" },
    GreekLetters { u"γχ", u"nch" },
    GreekLetters { u"τζ", u"dz" },
    GreekLetters { u"αυ", u"af", Place::beforeVoiceless },
    GreekLetters { u"αυ", u"av" },
    GreekLetters { u"ευ", u"ef", Place::beforeVoiceless },
    GreekLetters { u"ευ", u"ev" },
    GreekLetters { u"ηυ", u"if", Place::beforeVoiceless },
    GreekLetters { u"ηυ", u"iv" },
    GreekLetters { u"αι", u"e" },
    GreekLetters { u"ει", u"i" },
    GreekLetters { u"οι", u"i" },
    GreekLetters { u"υι", u"i" },
    GreekLetters { u"ου", u"u" },
    GreekLetters { u"α", u"a" },
    GreekLetters { u"β", u"v" },
    GreekLetters { u"γ", u"g" },
    GreekLetters { u"δ", u"d" },
    GreekLetters { u"ε", u"e" },
    GreekLetters { u"ζ", u"z" },
    GreekLetters { u"η", u"i" },
    GreekLetters { u"θ", u"th" },
    GreekLetters { u"ι", u"i" },
    GreekLetters { u"κ", u"k" },
    GreekLetters { u"λ", u"l" },
    GreekLetters { u"μ", u"m" },
    GreekLetters { u"ν", u"n" },
    GreekLetters { u"ξ", u"x" },
    GreekLetters { u"ο", u"o" },
    GreekLetters { u"π", u"p" },
    GreekLetters { u"ρ", u"r" },
    GreekLetters { u"σ", u"s" },
    GreekLetters { u"ς", u"s" },
    GreekLetters { u"τ", u"t" },
    GreekLetters { u"υ", u"y" },
    GreekLetters { u"φ", u"f" },
    GreekLetters { u"χ", u"ch" },
    GreekLetters { u"ψ", u"ps" },
    GreekLetters { u"ω", u"o" },
};

constexpr std::u16string_view greekVowels = u"αεηιουω";
constexpr std::u16string_view greekVoiceless = u"θκξπσςτφχψ";

char32_t codePointAt(QStringView text, qsizetype i)
{
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    return text[i].unicode();
}

QChar characterAt(QStringView text, qsizetype i)
{
    return i < text.size() ? text[i] : QChar();
}

qsizetype lengthOf(char32_t codePoint)
{
    return QChar::requiresSurrogates(codePoint) ? 2 : 1;
}

// ICU's transliterators are expensive to make and not for two threads at
// once: each thread makes its own once. Without one the text stays as it is.
QString transliterated(std::unique_ptr<icu::Transliterator>& transliterator, const char* id, QStringView text)
{
    if (!transliterator) {
        UErrorCode status = U_ZERO_ERROR;
        transliterator.reset(icu::Transliterator::createInstance(id, UTRANS_FORWARD, status));
        if (U_FAILURE(status))
            transliterator.reset();
        if (!transliterator)
            return text.toString();
    }
    icu::UnicodeString unicode(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    transliterator->transliterate(unicode);
    return QString(reinterpret_cast<const QChar*>(unicode.getBuffer()), unicode.length());
}

QString anyLatin(QStringView text)
{
    thread_local std::unique_ptr<icu::Transliterator> transliterator;
    return transliterated(transliterator, "Any-Latin", text);
}

QString latinAscii(QStringView text)
{
    thread_local std::unique_ptr<icu::Transliterator> transliterator;
    return transliterated(transliterator, "Latin-ASCII", text);
}

// The character with its marks taken off from the last until Windows-1250
// holds what is left; empty when nothing is left that it holds.
QString withoutMarks(QStringView character)
{
    QString decomposed = character.toString().normalized(QString::NormalizationForm_D);
    while (decomposed.size() > 1 && QChar::isMark(decomposed.back().unicode())) {
        decomposed.chop(1);
        const QString composed = decomposed.normalized(QString::NormalizationForm_C);
        if (isStorable(composed))
            return composed;
    }
    return {};
}

// Latin text made storable letter by letter; `following` is what comes after
// it in the source.
void appendReduced(QString& result, QStringView latin, QChar following = {})
{
    const QString composed = latin.toString().normalized(QString::NormalizationForm_C);
    for (qsizetype i = 0; i < composed.size();) {
        const char32_t codePoint = codePointAt(composed, i);
        const QStringView character = QStringView(composed).sliced(i, lengthOf(codePoint));
        i += character.size();
        if (isStorable(character)) {
            result.append(character);
        } else if (!QChar::isMark(codePoint)) {
            const QString nearest = withoutMarks(character);
            QString letters = nearest.isEmpty() ? latinAscii(character) : nearest;
            // ICU writes one capital as capitals (Þ → TH); before a small letter that is Th.
            if (letters.size() > 1 && (i < composed.size() ? composed[i] : following).isLower())
                letters = letters.first(1) + letters.sliced(1).toLower();
            for (const QChar letter : letters)
                if (isStorable(QStringView(&letter, 1)))
                    result.append(letter);
        }
    }
}

// The first letter in the source letter's case, the others in capitals when
// the source letter and the next are, or the whole word is.
void appendCased(QString& result, std::u16string_view latin, bool capital, bool nextCapital)
{
    for (size_t i = 0; i < latin.size(); ++i) {
        const QChar letter(latin[i]);
        result.append(capital && (i == 0 || nextCapital) ? letter.toUpper() : letter);
    }
}

struct SourceLetter {
    QChar character;
    char16_t small;
    bool capital;
    bool accent = false;
    bool diaeresis = false;
};

bool inCapitals(const QList<SourceLetter>& word)
{
    int capitals = 0;
    for (const SourceLetter& letter : word) {
        if (letter.character.isLower())
            return false;
        capitals += letter.capital;
    }
    return capitals > 1;
}

bool nextIsCapital(const QList<SourceLetter>& word, qsizetype next, bool wordInCapitals)
{
    return wordInCapitals || (next < word.size() && word[next].capital);
}

SourceLetter sourceLetter(QChar character)
{
    return { character, character.toLower().unicode(), character.isUpper() };
}

Alphabet alphabetOf(QStringView text)
{
    for (const QChar character : text) {
        if (serbianLetters.find(character.unicode()) != std::u16string_view::npos)
            return Alphabet::serbian;
    }
    for (const QChar character : text) {
        if (ukrainianLetters.find(character.unicode()) != std::u16string_view::npos)
            return Alphabet::ukrainian;
    }
    return Alphabet::any;
}

const CyrillicLetter* cyrillicLetter(char16_t small, Alphabet alphabet)
{
    for (const CyrillicLetter& row : cyrillicLetters) {
        if (row.letter == small && (row.alphabet == Alphabet::any || row.alphabet == alphabet))
            return &row;
    }
    return nullptr;
}

bool isCyrillicLetter(QChar character)
{
    return character.script() == QChar::Script_Cyrillic && character.isLetter();
}

// The Cyrillic word that starts at `start`: its letters and where it ends.
// Marks on the letters (stress marks) are dropped.
qsizetype cyrillicWord(QStringView text, qsizetype start, QList<SourceLetter>& word)
{
    qsizetype i = start;
    for (; i < text.size(); ++i) {
        const QChar character = text[i];
        if (isCyrillicLetter(character)) {
            word.append(sourceLetter(character));
        } else if (apostrophes.find(character.unicode()) != std::u16string_view::npos && i + 1 < text.size()
            && iotated.find(text[i + 1].unicode()) != std::u16string_view::npos) {
            word.append({ character, u'\'', false });
        } else if (!QChar::isMark(character.unicode())) {
            break;
        }
    }
    return i;
}

void appendCyrillic(QString& result, const QList<SourceLetter>& word, Alphabet alphabet)
{
    const bool wordInCapitals = inCapitals(word);
    Kind before = Kind::vowel; // the start of a word reads as after a vowel
    for (qsizetype i = 0; i < word.size(); ++i) {
        const CyrillicLetter* letter = cyrillicLetter(word[i].small, alphabet);
        if (!letter) {
            appendReduced(result, anyLatin(QStringView(&word[i].character, 1)));
            before = Kind::consonant;
            continue;
        }
        std::u16string_view latin;
        switch (before) {
        case Kind::consonant:
            latin = letter->afterConsonant;
            break;
        case Kind::vowel:
            latin = letter->initial;
            break;
        case Kind::sign:
            latin = letter->afterSign;
            break;
        case Kind::softenable:
            latin = letter->afterSoftenable;
            break;
        case Kind::hushing:
            latin = letter->afterHushing;
            break;
        }
        if (!letter->soft.empty() && i + 1 < word.size()) {
            const CyrillicLetter* next = cyrillicLetter(word[i + 1].small, alphabet);
            if (next && next->softens)
                latin = letter->soft;
        }
        appendCased(result, latin, word[i].capital, nextIsCapital(word, i + 1, wordInCapitals));
        before = letter->kind;
    }
}

// The Greek word that starts at `start`, its letters bare with their marks
// noted, and where it ends.
qsizetype greekWord(QStringView text, qsizetype start, QList<SourceLetter>& word)
{
    qsizetype end = start;
    while (end < text.size()
        && (text[end].script() == QChar::Script_Greek || (end > start && QChar::isMark(text[end].unicode()))))
        ++end;
    const QString decomposed = text.sliced(start, end - start).toString().normalized(QString::NormalizationForm_D);
    for (const QChar character : decomposed) {
        if (!QChar::isMark(character.unicode())) {
            word.append(sourceLetter(character));
        } else if (!word.isEmpty()) {
            if (character == u'\u0308')
                word.back().diaeresis = true;
            else if (character == u'\u0301' || character == u'\u0300' || character == u'\u0342')
                word.back().accent = true;
        }
    }
    return end;
}

bool fits(const GreekLetters& row, const QList<SourceLetter>& word, qsizetype at)
{
    const auto length = qsizetype(row.letters.size());
    if (at + length > word.size())
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        const SourceLetter& letter = word[at + i];
        // A mark inside a group keeps its letters apart: ά-ι, α-ϊ.
        if (letter.small != row.letters[size_t(i)] || (i + 1 < length && letter.accent) || (i > 0 && letter.diaeresis))
            return false;
    }
    const qsizetype next = at + length;
    switch (row.place) {
    case Place::anywhere:
        return true;
    case Place::wordStart:
        return at == 0;
    case Place::wordStartBeforeVowel:
        return at == 0 && next < word.size() && greekVowels.find(word[next].small) != std::u16string_view::npos;
    case Place::beforeVoiceless:
        return next == word.size() || greekVoiceless.find(word[next].small) != std::u16string_view::npos;
    }
    return false;
}

void appendGreek(QString& result, const QList<SourceLetter>& word)
{
    const bool wordInCapitals = inCapitals(word);
    for (qsizetype i = 0; i < word.size();) {
        const auto row = std::find_if(
            greekLetters.begin(), greekLetters.end(), [&](const GreekLetters& row) { return fits(row, word, i); });
        if (row == greekLetters.end()) {
            appendReduced(result, anyLatin(QStringView(&word[i].character, 1)));
            ++i;
            continue;
        }
        const auto next = i + qsizetype(row->letters.size());
        appendCased(result, row->latin, word[i].capital, nextIsCapital(word, next, wordInCapitals));
        i = next;
    }
}

// The characters of other scripts from `start` on, with the marks and signs
// among them, so that ICU sees them together.
qsizetype otherScriptRun(QStringView text, qsizetype start)
{
    qsizetype i = start;
    while (i < text.size()) {
        const char32_t codePoint = codePointAt(text, i);
        const QChar::Script script = QChar::script(codePoint);
        if (isStorable(text.sliced(i, 1)) || script == QChar::Script_Latin || script == QChar::Script_Cyrillic
            || script == QChar::Script_Greek)
            break;
        i += lengthOf(codePoint);
    }
    return i;
}

} // namespace

bool isOtherScript(char32_t codePoint)
{
    const QChar::Script script = QChar::script(codePoint);
    return script != QChar::Script_Unknown && script != QChar::Script_Inherited && script != QChar::Script_Common
        && script != QChar::Script_Latin;
}

QString czechTranscription(QStringView text)
{
    if (isStorable(text))
        return text.toString();
    // Composed, so that a letter written as base letter and mark finds its
    // one storable character ("e" + U+0301 → "é").
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    const Alphabet alphabet = alphabetOf(composed);
    QString result;
    result.reserve(composed.size() + composed.size() / 4);
    for (qsizetype i = 0; i < composed.size();) {
        const char32_t codePoint = codePointAt(composed, i);
        const QChar::Script script = QChar::script(codePoint);
        QList<SourceLetter> word;
        if (isStorable(QStringView(composed).sliced(i, 1))) {
            result.append(composed[i++]);
        } else if (script == QChar::Script_Cyrillic && isCyrillicLetter(composed[i])) {
            i = cyrillicWord(composed, i, word);
            appendCyrillic(result, word, alphabet);
        } else if (script == QChar::Script_Greek) {
            i = greekWord(composed, i, word);
            appendGreek(result, word);
        } else if (isOtherScript(codePoint)) {
            const qsizetype end = otherScriptRun(composed, i);
            appendReduced(result, anyLatin(QStringView(composed).sliced(i, end - i)), characterAt(composed, end));
            i = end;
        } else {
            const qsizetype length = lengthOf(codePoint);
            appendReduced(result, QStringView(composed).sliced(i, length), characterAt(composed, i + length));
            i += length;
        }
    }
    return result;
}
