-- The item rows of the entries, as the view gives them.
          from (select v.*
