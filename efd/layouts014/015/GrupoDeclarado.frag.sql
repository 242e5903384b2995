-- Layouts 014 and 015 declare the company alone, not its group.
false
