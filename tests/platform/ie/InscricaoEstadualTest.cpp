#include "ie/InscricaoEstadual.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using ie::consisteInscricaoEstadual;

constexpr int kValid = 0;
constexpr int kInvalid = 1;

struct Case {
    std::string_view uf;
    std::string_view number;
    std::string_view why;
};

void expectAll(const std::vector<Case>& cases, int expected)
{
    for (const Case& c : cases) {
        EXPECT_EQ(consisteInscricaoEstadual(c.number, c.uf), expected)
            << c.uf << " " << c.number << " (" << c.why << ")";
    }
}

// Check digits worked out from each state's published rule.
// Each valid number is followed by the same number with a check digit changed.
const std::vector<Case> kValidNumbers = {
    {"AC", "0123456789001", "two check digits"},
    {"AL", "240123450", "type 0"},
    {"AL", "243123450", "type 3, rural producer"},
    // public test numbers whose third digit is none of the old company types
    {"AL", "241065550", "third digit 1"},
    {"AL", "242258174", "third digit 2"},
    {"AL", "246014342", "third digit 6"},
    {"AP", "030001205", "first range, p=5"},
    {"AP", "030000020", "first range, 11 gives 0"},
    {"AP", "030000080", "first range, 10 gives 0"},
    {"AP", "030170071", "second range, 11 gives 1"},
    {"AP", "030170020", "second range, 10 gives 0"},
    {"AP", "030190290", "third range, 11 gives 0"},
    {"AP", "030500010", "third range"},
    {"AM", "041234561", ""},
    {"BA", "12345663", "8 digits, module 10"},
    {"BA", "81234534", "8 digits starting with 8, module 10"},
    {"BA", "61234557", "8 digits, module 11"},
    {"BA", "91234518", "8 digits starting with 9, module 11"},
    {"BA", "123456748", "9 digits, second digit 2, module 10"},
    {"BA", "063456720", "9 digits, second digit 6, module 11"},
    {"BA", "193456754", "9 digits, second digit 9, module 11"},
    {"CE", "061234567", ""},
    {"DF", "0734567890103", "two check digits"},
    {"DF", "0824761500136", "public test number, series 08"},
    {"ES", "081234562", ""},
    {"GO", "109876547", "prefix 10"},
    {"GO", "151234566", "prefix 15"},
    {"GO", "201234564", "prefix 20"},
    {"GO", "101031051", "remainder 1 inside 10103105-10119997 gives 1"},
    {"GO", "102000000", "remainder 1 outside the range gives 0"},
    {"GO", "110944020", "11094402 takes 0"},
    {"GO", "110944021", "11094402 takes 1 as well"},
    {"MA", "123456789", ""},
    {"MT", "00132345676", "11 digits"},
    {"MT", "0132345676", "one leading zero left out"},
    {"MT", "132345676", "both leading zeros left out"},
    {"MT", "1234560", "short number, zero padded"},
    {"MS", "281234566", ""},
    {"MG", "3130001180029", "two check digits"},
    {"PA", "152345671", ""},
    {"PB", "161234569", ""},
    {"PR", "1234567850", "two check digits"},
    {"PE", "032141840", "e-Fisco, two check digits"},
    {"PE", "18100100000219", "old 14-digit form"},
    {"PE", "18100100000031", "old form, 11 gives 1"},
    {"PE", "18100100000090", "old form, 10 gives 0"},
    {"PI", "193012340", ""},
    {"RJ", "87654320", ""},
    {"RN", "200401238", "9 digits"},
    {"RN", "2004012340", "10 digits"},
    {"RS", "2243658792", ""},
    {"RO", "101123455", "old form with municipality"},
    {"RO", "200543217", "old form, municipality out of the sum"},
    {"RO", "00000000123455", "the same registration in the 14-digit form"},
    {"RO", "12345678901231", "14 digits"},
    {"RR", "240061536", "modulo 9"},
    {"SC", "251045676", ""},
    {"SP", "123456785016", "industrial/commercial"},
    {"SP", "110042490011", "remainder 10 gives 0 in the first digit"},
    {"SP", "400123453010", "remainder 10 gives 0 in the second digit"},
    {"SP", "P011004243002", "rural producer"},
    {"SP", "P023456784001", "rural producer"},
    {"SE", "271234563", ""},
    {"TO", "290227836", "9 digits"},
    {"TO", "29020227836", "11 digits, category 02 left out of the sum"},
    {"TO", "29991234569", "11 digits, category 99"},
};

const std::vector<Case> kWrongCheckDigit = {
    {"AC", "0123456789002", "second digit"},
    {"AC", "0123456789011", "first digit"},
    {"AL", "240123451", ""},
    {"AP", "030001206", ""},
    {"AP", "030000021", "first range, 11 must give 0"},
    {"AP", "030170070", "second range, 11 must give 1"},
    {"AP", "030190291", "third range, 11 must give 0"},
    {"AM", "041234562", ""},
    {"BA", "12345664", "second digit"},
    {"BA", "12345653", "first digit"},
    {"BA", "61234558", ""},
    {"BA", "123456749", "second digit"},
    {"BA", "123456738", "first digit"},
    {"BA", "063456721", ""},
    {"BA", "193456769", "module picked by the first digit instead of the second"},
    {"CE", "061234568", ""},
    {"DF", "0734567890104", "second digit"},
    {"DF", "0734567890113", "first digit"},
    {"ES", "081234563", ""},
    {"GO", "109876548", ""},
    {"GO", "101031050", "inside the range remainder 1 must give 1"},
    {"GO", "102000001", "outside the range remainder 1 must give 0"},
    {"GO", "110944022", ""},
    {"MA", "123456780", ""},
    {"MT", "00132345677", ""},
    {"MT", "132345677", "padded"},
    {"MS", "281234567", ""},
    {"MG", "3130001180028", "second digit"},
    {"MG", "3130001180019", "first digit"},
    {"PA", "152345672", ""},
    {"PB", "161234560", ""},
    {"PR", "1234567851", "second digit"},
    {"PR", "1234567840", "first digit"},
    {"PE", "032141841", "second digit"},
    {"PE", "032141850", "first digit"},
    {"PE", "18100100000218", "old form"},
    {"PE", "18100100000030", "old form, 11 must give 1"},
    {"PI", "193012341", ""},
    {"RJ", "87654321", ""},
    {"RN", "200401239", "9 digits"},
    {"RN", "2004012341", "10 digits"},
    {"RS", "2243658793", ""},
    {"RO", "101123456", "old form"},
    {"RO", "200543219", "old form, digit of the first five digits"},
    {"RO", "00000000123456", "14 digits"},
    {"RO", "12345678901232", "14 digits"},
    {"RR", "240061537", ""},
    {"SC", "251045677", ""},
    {"SP", "123456785017", "second digit"},
    {"SP", "110042491011", "first digit"},
    {"SP", "P011004244002", "rural producer"},
    {"SE", "271234564", ""},
    {"TO", "290227837", "9 digits"},
    {"TO", "29020227837", "11 digits"},
};

// Right check digits, but the number cannot belong to the state.
const std::vector<Case> kWrongForm = {
    {"AC", "0223456789083", "must start with 01"},
    {"AL", "250123452", "must start with 24"},
    {"SP", "P645098352111", "rural producer: the digit after P is always 0"},
    {"AP", "040001202", "must start with 03"},
    {"DF", "0934567890149", "must start with 07 or 08"},
    {"GO", "123456789", "prefix 12"},
    {"GO", "161234569", "prefix 16"},
    {"GO", "301234566", "prefix 30"},
    {"MA", "133456781", "must start with 12"},
    {"MS", "291234569", "must start with 28"},
    {"PA", "162345674", "must start with 15"},
    {"RN", "210401230", "must start with 20"},
    {"RN", "2104012341", "must start with 20"},
    {"RR", "250061538", "must start with 24"},
    {"TO", "29040227836", "category 04 does not exist"},
};

// Lengths the state never issues.
const std::vector<Case> kWrongLength = {
    {"AC", "012345678900", "12"},     {"AC", "01234567890010", "14"},
    {"AL", "24012345", "8"},          {"AL", "2401234500", "10"},
    {"AP", "03000120", "8"},          {"AP", "0300012050", "10"},
    {"AM", "04123456", "8"},          {"AM", "0412345610", "10"},
    {"BA", "1234566", "7"},           {"BA", "1234567480", "10"},
    {"CE", "06123456", "8"},          {"CE", "0612345670", "10"},
    {"DF", "073456789010", "12"},     {"DF", "07345678901030", "14"},
    {"ES", "08123456", "8"},          {"ES", "0812345620", "10"},
    {"GO", "10987654", "8"},          {"GO", "1098765470", "10"},
    {"MA", "12345678", "8"},          {"MA", "1234567890", "10"},
    {"MT", "000132345676", "12"},
    {"MS", "28123456", "8"},          {"MS", "2812345660", "10"},
    {"MG", "313000118002", "12"},     {"MG", "31300011800290", "14"},
    {"PA", "15234567", "8"},          {"PA", "1523456710", "10"},
    {"PB", "16123456", "8"},          {"PB", "1612345690", "10"},
    {"PR", "123456785", "9"},         {"PR", "12345678500", "11"},
    {"PE", "03214184", "8"},          {"PE", "0321418400", "10"},
    {"PE", "1810010000021", "13"},    {"PE", "181001000002190", "15"},
    {"PI", "19301234", "8"},          {"PI", "1930123400", "10"},
    {"RJ", "8765432", "7"},           {"RJ", "876543200", "9"},
    {"RN", "20040123", "8"},          {"RN", "20040123400", "11"},
    {"RS", "224365879", "9"},         {"RS", "22436587920", "11"},
    {"RO", "10112345", "8"},          {"RO", "1011234550", "10"},
    {"RO", "0000000012345", "13"},    {"RO", "000000001234550", "15"},
    {"RR", "24006153", "8"},          {"RR", "2400615360", "10"},
    {"SC", "25104567", "8"},          {"SC", "2510456760", "10"},
    {"SP", "12345678501", "11"},      {"SP", "1234567850160", "13"},
    {"SP", "P01100424300", "P + 11"}, {"SP", "P0110042430020", "P + 13"},
    {"SE", "27123456", "8"},          {"SE", "2712345630", "10"},
    {"TO", "2902278", "7"},           {"TO", "2902022783", "10"},
    {"TO", "290202278360", "12"},
};

TEST(InscricaoEstadual, ValidNumberOfEachState)
{
    expectAll(kValidNumbers, kValid);
}

TEST(InscricaoEstadual, EveryStateHasAValidCase)
{
    const std::vector<std::string_view> states = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
        "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP",
        "SE", "TO"};
    for (std::string_view uf : states) {
        bool found = false;
        for (const Case& c : kValidNumbers)
            found = found || c.uf == uf;
        EXPECT_TRUE(found) << uf;
    }
}

TEST(InscricaoEstadual, WrongCheckDigitIsInvalid)
{
    expectAll(kWrongCheckDigit, kInvalid);
}

TEST(InscricaoEstadual, RightDigitsButWrongPrefixOrTypeIsInvalid)
{
    expectAll(kWrongForm, kInvalid);
}

TEST(InscricaoEstadual, WrongLengthIsInvalid)
{
    expectAll(kWrongLength, kInvalid);
}

TEST(InscricaoEstadual, NumberIsCheckedAgainstTheGivenStateOnly)
{
    // Valid in São Paulo, Minas Gerais and Ceará respectively; each state's rule is its own.
    EXPECT_EQ(consisteInscricaoEstadual("123456785016", "SP"), kValid);
    EXPECT_EQ(consisteInscricaoEstadual("123456785016", "MG"), kInvalid);
    EXPECT_EQ(consisteInscricaoEstadual("3130001180029", "MG"), kValid);
    EXPECT_EQ(consisteInscricaoEstadual("3130001180029", "DF"), kInvalid);
    EXPECT_EQ(consisteInscricaoEstadual("061234567", "CE"), kValid);
    EXPECT_EQ(consisteInscricaoEstadual("061234567", "RJ"), kInvalid);
    // Ceará's rule accepts an all-zero number; in Amazonas a sum under 11 has no valid digit.
    EXPECT_EQ(consisteInscricaoEstadual("000000000", "CE"), kValid);
    EXPECT_EQ(consisteInscricaoEstadual("000000000", "AM"), kInvalid);
}

TEST(InscricaoEstadual, SamePrefixAndLengthButEachStatesOwnDigitRule)
{
    // Alagoas and Roraima both issue nine digits starting with 24: Alagoas checks them by
    // module 11, Roraima by module 9, so a number of one is no number of the other.
    EXPECT_EQ(consisteInscricaoEstadual("240123450", "AL"), kValid);
    EXPECT_EQ(consisteInscricaoEstadual("240123450", "RR"), kInvalid);
    EXPECT_EQ(consisteInscricaoEstadual("240061536", "RR"), kValid);
    EXPECT_EQ(consisteInscricaoEstadual("240061536", "AL"), kInvalid);
}

TEST(InscricaoEstadual, HyphenSlashAndBlankAreIgnored)
{
    expectAll({
                  {"MG", "313000118/0029", "slash"},
                  {"MG", "313 000 118/00-29", "all three"},
                  {"CE", "06123456-7", "hyphen"},
                  {"CE", " 061234567 ", "blanks around"},
                  {"SP", "123456785/016", "slash"},
                  {"SP", "P-01100424 3/002", "rural producer as printed"},
                  {"SP", " P011004243002", "blank before the P"},
                  {"PE", "18-1-001-0000021-9", "old form with hyphens"},
                  {"RO", "101-12345-5", "old form"},
                  {"MT", "13234567-6", "padded and hyphenated"},
                  {"BA", "123456-74/8", ""},
              },
        kValid);
}

TEST(InscricaoEstadual, OtherCharactersAreInvalid)
{
    expectAll({
                  {"CE", "06.123.456-7", "dots"},
                  {"CE", "06123456A", "letter in place of the digit"},
                  {"CE", "A061234567", "leading letter"},
                  {"CE", "061234567\t", "tab"},
                  {"SP", "123456785O16", "letter O for zero"},
                  {"SP", "p011004243002", "lower-case p"},
                  {"SP", "0P11004243002", "P not in front"},
                  {"SP", "PP011004243002", "P twice"},
                  {"SP", "P", "P alone"},
                  {"RJ", "P87654320", "the P belongs to São Paulo only"},
                  {"MG", "P3130001180029", "the P belongs to São Paulo only"},
              },
        kInvalid);
}

TEST(InscricaoEstadual, EmptyAndIsentoAreInvalidEverywhere)
{
    for (std::string_view uf : {"SP", "MG", "RJ", "MT", "AC", "TO"}) {
        for (std::string_view number : {"", " ", "-/ ", "isento", "ISENTO", "Isento"})
            EXPECT_EQ(consisteInscricaoEstadual(number, uf), kInvalid) << uf << " '" << number << "'";
    }
}

TEST(InscricaoEstadual, StateCodeCaseIsIgnoredAndUnknownCodesAreInvalid)
{
    EXPECT_EQ(consisteInscricaoEstadual("123456785016", "sp"), kValid);
    EXPECT_EQ(consisteInscricaoEstadual("P011004243002", "Sp"), kValid);
    EXPECT_EQ(consisteInscricaoEstadual("3130001180029", "mg"), kValid);
    EXPECT_EQ(consisteInscricaoEstadual("0734567890103", "dF"), kValid);
    EXPECT_EQ(consisteInscricaoEstadual("123456785016", "sp "), kInvalid);
    for (std::string_view uf : {"", "S", "SPP", "XX", "EX", "BR", " SP", "S1"})
        EXPECT_EQ(consisteInscricaoEstadual("123456785016", uf), kInvalid) << "'" << uf << "'";
}

} // namespace
