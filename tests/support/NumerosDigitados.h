#pragma once

// The numbers a clerk types, as every input of the module reads them: "." groups thousands, ","
// marks the decimals, and a dot that groups no thousands is the decimal point.
namespace fiscaltest {

struct NumeroDigitado {
    const char* digitado;
    const char* valor; // the decimal value; "" an empty input (no value); nullptr refused
};

inline constexpr NumeroDigitado kNumerosDigitados[] = {
    {"2.5", "2.5"},   {"2,5", "2.5"}, {"1.234,56", "1234.56"}, {"1.234", "1234"},
    {"-3,5", "-3.5"}, {"", ""},       {"abc", nullptr},        {"1,2,3", nullptr},
};

} // namespace fiscaltest
