#include "ie/InscricaoEstadual.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

namespace ie {

namespace {

// Every check below receives the registration reduced to its digits (plus the
// leading "P" for São Paulo rural producers) and tests its length first, so
// the index arithmetic inside stays within the string.

int digitAt(std::string_view d, std::size_t i) { return d[i] - '0'; }

// Digits taken from the left, each times its weight.
int weightedSum(std::string_view d, std::initializer_list<int> weights)
{
    int sum = 0;
    std::size_t i = 0;
    for (int w : weights)
        sum += digitAt(d, i++) * w;
    return sum;
}

// The first `count` digits weighted count+1, count, ..., 2 (the usual 9..2 for eight digits).
int descendingSum(std::string_view d, std::size_t count)
{
    int sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += digitAt(d, i) * static_cast<int>(count + 1 - i);
    return sum;
}

// The common modulo 11 digit: 11 minus the remainder, where remainders 0 and 1 give 0.
int mod11(int sum)
{
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

bool startsWith(std::string_view d, std::string_view prefix) { return d.substr(0, prefix.size()) == prefix; }

int number(std::string_view d)
{
    int n = 0;
    for (char c : d)
        n = n * 10 + (c - '0');
    return n;
}

// Eight digits weighted 9..2 and one modulo 11 check digit: the rule of most states.
bool nineDigitMod11(std::string_view d)
{
    return d.size() == 9 && mod11(descendingSum(d, 8)) == digitAt(d, 8);
}

// Thirteen digits, two check digits with weights cycling 2..9 from the right.
bool thirteenDigitTwoChecks(std::string_view d)
{
    return d.size() == 13
        && mod11(weightedSum(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == digitAt(d, 11)
        && mod11(weightedSum(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == digitAt(d, 12);
}

// Alagoas and Rio Grande do Norte: the sum is multiplied by 10 before taking the remainder.
int times10Mod11(int sum)
{
    const int rest = (sum * 10) % 11;
    return rest == 10 ? 0 : rest;
}

bool checkAC(std::string_view d) { return startsWith(d, "01") && thirteenDigitTwoChecks(d); }

bool checkAL(std::string_view d)
{
    // 24 + seven digits + check digit. The third digit once told the company type (0, 3, 5, 7,
    // 8); numbers issued since carry any digit there, so it is not checked.
    if (d.size() != 9 || !startsWith(d, "24"))
        return false;
    return times10Mod11(descendingSum(d, 8)) == digitAt(d, 8);
}

bool checkAP(std::string_view d)
{
    if (d.size() != 9 || !startsWith(d, "03"))
        return false;
    // The number range decides an extra addend p and the digit used when 11 - rest is 11.
    const int n = number(d.substr(0, 8));
    int p = 0;
    int whenEleven = 0;
    if (n <= 3017000) {
        p = 5;
    } else if (n <= 3019022) {
        p = 9;
        whenEleven = 1;
    }
    int dv = 11 - (p + descendingSum(d, 8)) % 11;
    if (dv == 10)
        dv = 0;
    else if (dv == 11)
        dv = whenEleven;
    return dv == digitAt(d, 8);
}

bool checkAM(std::string_view d)
{
    if (d.size() != 9)
        return false;
    const int sum = descendingSum(d, 8);
    // A sum under 11 is used as it is (so an all-zero base yields 11, which no digit matches).
    const int dv = sum < 11 ? 11 - sum : mod11(sum);
    return dv == digitAt(d, 8);
}

bool checkBA(std::string_view d)
{
    if (d.size() != 8 && d.size() != 9)
        return false;
    // Old numbers have 6 base digits, current ones 7; the module is chosen by the
    // first digit in the old form and by the second in the current one.
    const std::size_t base = d.size() - 2;
    const int selector = digitAt(d, d.size() == 8 ? 0 : 1);
    const bool modulo11 = selector == 6 || selector == 7 || selector == 9;
    auto checkDigit = [modulo11](int sum) {
        if (modulo11)
            return mod11(sum);
        const int rest = sum % 10;
        return rest == 0 ? 0 : 10 - rest;
    };
    // The second check digit comes first and takes part in the first one.
    const int second = checkDigit(descendingSum(d, base));
    if (second != digitAt(d, base + 1))
        return false;
    int sum = second * 2;
    for (std::size_t i = 0; i < base; ++i)
        sum += digitAt(d, i) * static_cast<int>(base + 2 - i);
    return checkDigit(sum) == digitAt(d, base);
}

// Series 07 and, since it ran out, 08.
bool checkDF(std::string_view d)
{
    return (startsWith(d, "07") || startsWith(d, "08")) && thirteenDigitTwoChecks(d);
}

bool checkGO(std::string_view d)
{
    if (d.size() != 9)
        return false;
    const int prefix = number(d.substr(0, 2));
    if (prefix != 10 && prefix != 11 && prefix != 15 && (prefix < 20 || prefix > 29))
        return false;
    const int n = number(d.substr(0, 8));
    const int given = digitAt(d, 8);
    if (n == 11094402) // issued with either digit
        return given == 0 || given == 1;
    const int rest = descendingSum(d, 8) % 11;
    int dv = 11 - rest;
    if (rest == 0)
        dv = 0;
    else if (rest == 1)
        dv = (n >= 10103105 && n <= 10119997) ? 1 : 0;
    return dv == given;
}

bool checkMA(std::string_view d) { return startsWith(d, "12") && nineDigitMod11(d); }

bool checkMT(std::string_view d)
{
    // Shorter numbers are the same registration without its leading zeros.
    if (d.size() > 11)
        return false;
    std::string full(11 - d.size(), '0');
    full.append(d);
    return mod11(weightedSum(full, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == digitAt(full, 10);
}

bool checkMS(std::string_view d) { return startsWith(d, "28") && nineDigitMod11(d); }

bool checkMG(std::string_view d)
{
    if (d.size() != 13)
        return false;
    // First digit: a 0 goes in after the municipality code, the digits are weighted
    // 1,2,1,2..., and the digits of the products are added up.
    std::string spread(d.substr(0, 3));
    spread.push_back('0');
    spread.append(d.substr(3, 8));
    int sum = 0;
    for (std::size_t i = 0; i < spread.size(); ++i) {
        const int product = digitAt(spread, i) * (i % 2 == 0 ? 1 : 2);
        sum += product / 10 + product % 10;
    }
    const int first = (10 - sum % 10) % 10;
    if (first != digitAt(d, 11))
        return false;
    return mod11(weightedSum(d, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})) == digitAt(d, 12);
}

bool checkPA(std::string_view d) { return startsWith(d, "15") && nineDigitMod11(d); }

bool checkPR(std::string_view d)
{
    return d.size() == 10
        && mod11(weightedSum(d, {3, 2, 7, 6, 5, 4, 3, 2})) == digitAt(d, 8)
        && mod11(weightedSum(d, {4, 3, 2, 7, 6, 5, 4, 3, 2})) == digitAt(d, 9);
}

bool checkPE(std::string_view d)
{
    if (d.size() == 9) // e-Fisco
        return mod11(descendingSum(d, 7)) == digitAt(d, 7) && mod11(descendingSum(d, 8)) == digitAt(d, 8);
    if (d.size() == 14) { // the older form, still found on old records
        int dv = 11 - weightedSum(d, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        if (dv > 9)
            dv -= 10;
        return dv == digitAt(d, 13);
    }
    return false;
}

bool checkRJ(std::string_view d)
{
    return d.size() == 8 && mod11(weightedSum(d, {2, 7, 6, 5, 4, 3, 2})) == digitAt(d, 7);
}

bool checkRN(std::string_view d)
{
    if ((d.size() != 9 && d.size() != 10) || !startsWith(d, "20"))
        return false;
    const std::size_t base = d.size() - 1;
    return times10Mod11(descendingSum(d, base)) == digitAt(d, base);
}

bool checkRS(std::string_view d)
{
    return d.size() == 10 && mod11(weightedSum(d, {2, 9, 8, 7, 6, 5, 4, 3, 2})) == digitAt(d, 9);
}

bool checkRO(std::string_view d)
{
    int sum = 0;
    if (d.size() == 9) // before 08/2000: municipality (not checked) + 5 digits + check digit
        sum = weightedSum(d.substr(3), {6, 5, 4, 3, 2});
    else if (d.size() == 14)
        sum = weightedSum(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    else
        return false;
    int dv = 11 - sum % 11;
    if (dv >= 10)
        dv -= 10;
    return dv == digitAt(d, d.size() - 1);
}

bool checkRR(std::string_view d)
{
    return d.size() == 9 && startsWith(d, "24")
        && weightedSum(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 9 == digitAt(d, 8);
}

// São Paulo keeps only the units digit of the remainder (10 becomes 0).
int spDigit(int sum) { return sum % 11 % 10; }

bool checkSP(std::string_view d)
{
    if (!d.empty() && d[0] == 'P') {
        // Rural producer: P + 0 + 7 digits + check digit + 3 digits.
        const std::string_view rural = d.substr(1);
        return rural.size() == 12 && rural[0] == '0' && spDigit(weightedSum(rural, {1, 3, 4, 5, 6, 7, 8, 10})) == digitAt(rural, 8);
    }
    return d.size() == 12
        && spDigit(weightedSum(d, {1, 3, 4, 5, 6, 7, 8, 10})) == digitAt(d, 8)
        && spDigit(weightedSum(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2})) == digitAt(d, 11);
}

bool checkTO(std::string_view d)
{
    if (d.size() == 9)
        return nineDigitMod11(d);
    if (d.size() != 11)
        return false;
    // The old form carries a category in digits 3-4 that stays out of the check digit.
    const std::string_view category = d.substr(2, 2);
    if (category != "01" && category != "02" && category != "03" && category != "99")
        return false;
    std::string counted(d.substr(0, 2));
    counted.append(d.substr(4, 6));
    return mod11(descendingSum(counted, 8)) == digitAt(d, 10);
}

struct StateRule {
    std::string_view uf;
    bool (*valid)(std::string_view digits);
};

constexpr std::array<StateRule, 27> kRules{{
    {"AC", checkAC}, {"AL", checkAL}, {"AP", checkAP}, {"AM", checkAM}, {"BA", checkBA},
    {"CE", nineDigitMod11}, {"DF", checkDF}, {"ES", nineDigitMod11}, {"GO", checkGO},
    {"MA", checkMA}, {"MT", checkMT}, {"MS", checkMS}, {"MG", checkMG}, {"PA", checkPA},
    {"PB", nineDigitMod11}, {"PR", checkPR}, {"PE", checkPE}, {"PI", nineDigitMod11},
    {"RJ", checkRJ}, {"RN", checkRN}, {"RS", checkRS}, {"RO", checkRO}, {"RR", checkRR},
    {"SC", nineDigitMod11}, {"SP", checkSP}, {"SE", nineDigitMod11}, {"TO", checkTO},
}};

const StateRule* ruleFor(std::string_view uf)
{
    if (uf.size() != 2)
        return nullptr;
    std::string upper(uf);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    for (const StateRule& rule : kRules) {
        if (rule.uf == upper)
            return &rule;
    }
    return nullptr;
}

// The registration without separators; empty when it holds any other character.
std::string digitsOf(std::string_view inscricao, bool ruralPrefixAllowed)
{
    std::string out;
    out.reserve(inscricao.size());
    for (char c : inscricao) {
        if (c == '-' || c == '/' || c == ' ')
            continue;
        if ((c >= '0' && c <= '9') || (c == 'P' && ruralPrefixAllowed && out.empty())) {
            out.push_back(c);
            continue;
        }
        return {};
    }
    return out;
}

} // namespace

int consisteInscricaoEstadual(std::string_view inscricao, std::string_view uf)
{
    const StateRule* rule = ruleFor(uf);
    if (rule == nullptr)
        return 1;
    const std::string digits = digitsOf(inscricao, rule->uf == "SP");
    if (digits.empty())
        return 1;
    return rule->valid(digits) ? 0 : 1;
}

} // namespace ie
