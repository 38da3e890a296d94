// The molar-mass window reuses the topic window whole, so it looks, scrolls and closes alike.
#include "chempad/elements/molar_mass_window.h"

#include <string>

#include "chempad/elements/atomic_weights.h"
#include "chempad/elements/topic_file.h"
#include "chempad/elements/topic_window.h"
#include "panekit/mouse.h"

namespace {

const PString kTitle = "Masa molowa"_mz;

// Right-aligned in a field of `width`, or the text itself when it is wider.
std::string RightAligned(std::string_view text, size_t width) {
    return std::string(text.size() < width ? width - text.size() : 0, ' ') + std::string(text);
}

std::string LeftAligned(std::string_view text, size_t width) {
    return std::string(text) + std::string(text.size() < width ? width - text.size() : 0, ' ');
}

// The four columns: symbol, count, atomic weight, product.
PString Row(std::string_view symbol, std::string_view count, std::string_view weight,
            std::string_view product) {
    return PString(LeftAligned(symbol, 6) + RightAligned(count, 7) + RightAligned(weight, 16) +
                   RightAligned(product, 19));
}

// An element without a standard weight has the mass number of its longest-lived isotope, a
// whole number, which is written in brackets as the table writes it.
bool HasMassNumber(const AtomicWeight& weight) {
    return weight.decimals == 0;
}

std::string Bracketed(const PString& text) {
    std::string bracketed = "(";
    bracketed.append(text.View());
    return bracketed.append(")");
}

PString ElementRow(const FormulaElement& element) {
    const AtomicWeight& weight = kAtomicWeights[element.number - 1];
    const PString each = WeightText(weight.scaled, weight.decimals);
    const PString product = WeightText(weight.scaled * element.count, weight.decimals);
    if (HasMassNumber(weight))
        return Row(element.symbol.View(), std::to_string(element.count), Bracketed(each),
                   Bracketed(product));
    return Row(element.symbol.View(), std::to_string(element.count), each.View(), product.View());
}

// Why the row of a mass number differs from the table's cell, or an empty text when they agree.
PString CellDifference(const FormulaElement& element) {
    const AtomicWeight& weight = kAtomicWeights[element.number - 1];
    const PString& cell = ElementByNumber(element.number).mass;
    if (!HasMassNumber(weight) || cell.View() == Bracketed(WeightText(weight.scaled, 0)))
        return PString();
    PString line = element.symbol;
    if (cell.View() == "-") return line + ": tabela nie podaje masy tego pierwiastka"_mz;
    // "226,0" is the same mass number, written without brackets as if it were measured.
    const std::string number(WeightText(weight.scaled, 0).View());
    if (cell.View() == number + ",0")
        return line + ": w tabeli "_mz + cell + ", ta sama liczba bez nawiasu"_mz;
    return line + ": w tabeli "_mz + cell + " według dawniejszych danych"_mz;
}

} // namespace

void MolarMassLines(const FormulaMass& mass, LineBook& book) {
    // Every row holds text: an empty one would stop the scrolling there.
    int line = 1;
    book.lines[0] = PString();
    book.lines[line++] = "Masa molowa: "_mz + WeightText(mass.scaled, 2) + " g/mol"_mz;
    book.lines[line++] = PString(std::string(48, '-'));
    book.lines[line++] = Row("Symbol", "Liczba", "Masa atomowa", "Iloczyn");
    bool massNumbers = false;
    for (int e = 0; e < mass.elementCount && line < kTopicLines; ++e) {
        book.lines[line++] = ElementRow(mass.elements[e]);
        massNumbers = massNumbers || HasMassNumber(kAtomicWeights[mass.elements[e].number - 1]);
    }
    if (massNumbers && line < kTopicLines)
        book.lines[line++] = "W nawiasie: liczba masowa najtrwalszego izotopu."_mz;
    for (int e = 0; e < mass.elementCount && line < kTopicLines; ++e) {
        const PString difference = CellDifference(mass.elements[e]);
        if (!difference.Empty()) book.lines[line++] = difference;
    }
    book.lineCount = static_cast<uint8_t>(line);
    for (; line <= kTopicLines; ++line)
        book.lines[line] = PString();
}

void ShowMolarMass(int x, int y, const PString& formula, const FormulaMass& mass, LineBook& book) {
    MolarMassLines(mass, book);
    HideMouse();
    DrawTopicWindow(x, y, kTitle, formula, book);
    RunTopicViewer(0, x, y, kTitle, formula, book);
}
