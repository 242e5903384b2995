-- Layouts from 016 on declare the company group; 014 and 015 the company alone.
true
