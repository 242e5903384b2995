-- A column summed over every row of the month's grid statement (the first marker), whatever filter the grid
-- has: the columns shown or hidden by such a sum depend on the month, not on the filter.
select sum(s.%2)
  from (
%1
       ) s
