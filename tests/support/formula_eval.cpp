#include "tests/support/formula_eval.h"

#include <cctype>
#include <cmath>
#include <numbers>

namespace {

// A recursive-descent reader: sum := product (('+'|'-') product)*;
// product := power (('*'|'/') power | implied factor)*; power := unary ('^' power)?;
// unary := '-' unary | atom; atom := number | name | name '(' sum ')' | '(' sum ')'.
class Reader {
  public:
    Reader(const std::string& text, const std::map<std::string, double>& letters)
        : s_(text), letters_(letters) {}

    std::optional<double> Whole() {
        auto v = Sum();
        if (!v || pos_ != s_.size()) return std::nullopt;
        return v;
    }

  private:
    bool Peek(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
    bool StartsAtom() const {
        return pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) ||
                                    s_[pos_] == '(' || s_[pos_] == '.');
    }

    std::optional<double> Sum() {
        auto v = Product();
        while (v && (Peek('+') || Peek('-'))) {
            const char op = s_[pos_++];
            auto r = Product();
            if (!r) return std::nullopt;
            v = op == '+' ? *v + *r : *v - *r;
        }
        return v;
    }

    std::optional<double> Product() {
        auto v = Power();
        while (v) {
            if (Peek('*') || Peek('/')) {
                const char op = s_[pos_++];
                auto r = Power();
                if (!r) return std::nullopt;
                v = op == '*' ? *v * *r : *v / *r;
            } else if (StartsAtom()) {
                auto r = Power();
                if (!r) return std::nullopt;
                v = *v * *r;
            } else {
                break;
            }
        }
        return v;
    }

    std::optional<double> Power() {
        auto base = Unary();
        if (!base || !Peek('^')) return base;
        ++pos_;
        auto exponent = Power();
        if (!exponent) return std::nullopt;
        return std::pow(*base, *exponent);
    }

    std::optional<double> Unary() {
        if (Peek('-')) {
            ++pos_;
            auto v = Unary();
            if (!v) return std::nullopt;
            return -*v;
        }
        return Atom();
    }

    std::optional<double> Atom() {
        if (Peek('(')) {
            ++pos_;
            auto v = Sum();
            if (!v || !Peek(')')) return std::nullopt;
            ++pos_;
            return v;
        }
        if (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || Peek('.'))) {
            size_t used = 0;
            const double v = std::stod(s_.substr(pos_), &used);
            pos_ += used;
            return v;
        }
        // A name: letters, then digits (d1, d2).
        const size_t start = pos_;
        while (pos_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_])))
            ++pos_;
        while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_])))
            ++pos_;
        const std::string name = s_.substr(start, pos_ - start);
        if (name.empty()) return std::nullopt;
        if (Peek('(') && (name == "P" || name == "Sin")) {
            auto arg = Atom();
            if (!arg) return std::nullopt;
            return name == "P" ? std::sqrt(*arg) : std::sin(*arg * std::numbers::pi / 180);
        }
        if (name == "Pi" || name == "PI") return std::numbers::pi;
        auto letter = letters_.find(name);
        if (letter != letters_.end()) return letter->second;
        return std::nullopt;
    }

    const std::string& s_;
    const std::map<std::string, double>& letters_;
    size_t pos_ = 0;
};

} // namespace

std::optional<double> EvaluateTyped(const std::string& formula,
                                    const std::map<std::string, double>& letters) {
    try {
        return Reader(formula, letters).Whole();
    } catch (...) {
        return std::nullopt;
    }
}
