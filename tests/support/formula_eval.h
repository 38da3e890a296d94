// Evaluating the formulas pupils type in the tests (+ - * / ^, brackets, P(x) the square root,
// Sin(x) of degrees, Pi), so a test can check that accepted answers mean what they should.
#pragma once

#include <map>
#include <optional>
#include <string>

// The value of formula with the given letters (case counts: R and r differ; "PI" and "Pi" are
// both pi); nothing when the text is not a formula or names a letter not given. A number
// written right before a letter, bracket or function multiplies it ("96PI", "8P(5)").
std::optional<double> EvaluateTyped(const std::string& formula,
                                    const std::map<std::string, double>& letters = {});
