  select 1 parte,
